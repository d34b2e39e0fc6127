#pragma once

#include "platform/core/Engine.h"

namespace tv::scenes {

// The main menu: for now its canvas and title, so the start-up has somewhere to go.
void BuildMainMenu(core::Engine& engine);

} // namespace tv::scenes
