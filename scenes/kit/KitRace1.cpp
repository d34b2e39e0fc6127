/*
 * Builds a stadium-shaped race by handing its track dimensions to KitRaceBuilder.
 */
#include "scenes/kit/KitRace1.h"

#include "scenes/kit/KitRaceBuilder.h"

namespace tv::scenes {

void BuildKitRace1(core::Engine& engine) {
    KitRaceBuilder(engine, KitTrack::Stadium(200.0f, 110.0f, 12.0f)).Build();
}

} // namespace tv::scenes
