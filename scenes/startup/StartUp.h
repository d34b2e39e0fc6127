#pragma once

#include "platform/core/engine/Engine.h"

#include <string>
#include <vector>

namespace tv::scenes {

// The first scene of the build: the start-up screen with its bar, the background-sound holder, and the ad
// manager with its overlay, the app-open manager and the interstitial watcher, kept across scene loads.
void BuildStartUp(core::Engine& engine);

// Every ad unit and placement the game's advertising asks the ad networks for.
std::vector<std::string> AdvertUnits();

} // namespace tv::scenes
