/*
 * Builds a rounded-box race; KitRaceBuilder does everything beyond choosing the track's
 * dimensions.
 */
#include "scenes/kit/KitRace2.h"

#include "scenes/kit/KitRaceBuilder.h"

namespace tv::scenes {

void BuildKitRace2(core::Engine& engine) {
    KitRaceBuilder(engine, KitTrack::RoundedBox(420.0f, 300.0f, 100.0f, 12.0f)).Build();
}

} // namespace tv::scenes
