#pragma once

#include "ads/manager/AdsManager.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PreferenceService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/device/DeviceClock.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tv::test {

// Runs of the game one after another on one preference store, each a fresh engine that opens the main menu
// once the test has set the device's clock.
class DailyRewardRunsFixture : public ::testing::Test {
protected:
    std::shared_ptr<prefs::PreferenceStore> store = prefs::PreferenceStore::InMemory();
    std::unique_ptr<core::Engine> engine;

    void TearDown() override {
        engine.reset();
        reset();
    }

    // Starts a run: `setClock` sets the new engine's device clock before the main menu opens.
    template <typename SetClock> void run(SetClock setClock) {
        engine.reset();
        reset();
        engine = std::make_unique<core::Engine>(1);
        engine->system<prefs::PreferenceService>().Use(store);
        scenes::SceneTable::RegisterAll(engine->scenes());
        setClock(engine->system<services::DeviceClock>());
        core::SceneManager::LoadScene(SceneNames::kMainMenu);
        step(2);
    }
    void quit() {
        engine->RequestQuit();
        step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(1.0f / 60.0f);
        }
    }
    static bool shown(const std::string& name) {
        core::GameObject* object = core::GameObject::Find(name);
        return object != nullptr && object->activeInHierarchy();
    }

private:
    static void reset() {
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
        packages::DailyRewards::instance.reset();
    }
};

} // namespace tv::test
