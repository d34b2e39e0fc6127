#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The main menu: play, garage and car-chooser buttons, the coin balance and rewarded coins, the store and
// settings panels, the store links, the exit dialog, the privacy notice, the daily rewards and the rating
// prompt, with every button bound.
void BuildMainMenu(core::Engine& engine);

} // namespace tv::scenes
