/*
 * Builds the driving scene with a short-lived builder run once.
 */
#include "scenes/gameplay/GamePlay.h"

#include "scenes/gameplay/GamePlayBuilder.h"

namespace tv::scenes {

void BuildGamePlay(core::Engine& engine) {
    GamePlayBuilder(engine).Build();
}

} // namespace tv::scenes
