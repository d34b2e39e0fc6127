#pragma once

#include "platform/core/SceneRegistry.h"

#include <string_view>

namespace tv::scenes {

// The game's scenes in build order: build index 0 is the start-up screen.
class SceneTable {
public:
    static constexpr std::string_view kStartUp = "StartUp";
    static constexpr std::string_view kFakeLoadingScreen = "FakeLoadingScreen";
    static constexpr std::string_view kMainMenu = "MainMenu";
    static constexpr std::string_view kGamePlay = "GamePlay";

    static void RegisterAll(core::SceneRegistry& registry);
};

} // namespace tv::scenes
