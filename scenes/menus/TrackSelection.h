#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The level page of the second game mode: a track, then the race type and a level from three pages, with
// ways on to the other menus and the store.
void BuildTrackSelection(core::Engine& engine);

} // namespace tv::scenes
