#pragma once

#include "support/EngineFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Interaction.h"
#include "racingkit/menu/MainMenu1.h"
#include "scenes/SceneTable.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>

#include <string>

namespace tv::scenes {

// The kit menu scene of the build, opened through the scene table; its preference store lives as long as
// the engine, so opening the menu again is the player's next start.
class KitMenuFixture : public test::EngineFixture {
protected:
    MainMenu1* menu = nullptr;

    void SetUp() override { SceneTable::RegisterAll(engine.scenes()); }

    void open() {
        ASSERT_TRUE(core::SceneManager::LoadScene(SceneNames::kKitMenu));
        step();
        menu = core::FindObjectOfType<MainMenu1>();
        ASSERT_NE(menu, nullptr);
        step(); // the menu's first frame: texts and showroom state drawn
    }

    // Leaves the menu for the start-up screen and empties the store, so the next open is a first start.
    void clearStore() {
        core::SceneManager::LoadScene(SceneNames::kStartUp);
        step();
        prefs::PlayerPrefs::DeleteAll();
    }

    // A tap, and the frame that follows it, as a player's taps always have frames between them.
    void click(const std::string& name) {
        EXPECT_TRUE(ui::ClickNamed(name)) << name;
        step();
    }

    // A key pressed for one frame, as a keyboard or the phone's back key does.
    void pressKey(input::KeyCode key) {
        input::Input::state().PressKey(key);
        step();
        input::Input::state().ReleaseKey(key);
    }

    static bool shown(const core::Ref<core::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    static bool shown(const std::string& name) { return core::GameObject::Find(name) != nullptr; }

    static int storedInt(const std::string& key) { return prefs::PlayerPrefs::GetInt(key, -1); }
    static bool stored(const std::string& key) { return prefs::PlayerPrefs::HasKey(key); }

    // Which showroom vehicles are switched on.
    std::vector<bool> vehiclesShown() const {
        std::vector<bool> out;
        for (const auto& vehicle : menu->vehicleSetting) {
            out.push_back(vehicle.vehicle->activeSelf());
        }
        return out;
    }
};

} // namespace tv::scenes
