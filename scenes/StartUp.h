#pragma once

#include "platform/core/Engine.h"

namespace tv::scenes {

// The first scene of the build: the start-up screen with its bar, the background-sound holder, and the ad
// manager with its overlay, the app-open manager and the interstitial watcher, kept across scene loads.
void BuildStartUp(core::Engine& engine);

} // namespace tv::scenes
