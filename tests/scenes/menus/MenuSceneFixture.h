#pragma once

#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"
#include "support/Finger.h"

#include "platform/core/scenes/SceneManager.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Interaction.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"

#include <string>

namespace tv::test {

// The game's own scenes from the scene table, opened by name and played through their buttons.
class MenuSceneFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        GameConstants::ResetForTests();
        scenes::SceneTable::RegisterAll(engine.scenes());
    }
    void TearDown() override {
        GameConstants::ResetForTests();
        AdsFixture::TearDown();
    }

    // Loads the scene and runs until its components have started.
    void open(const std::string& scene) {
        core::SceneManager::LoadScene(scene);
        step(2);
    }
    bool click(const std::string& button) { return ui::ClickNamed(button); }
    // A finger's tap where the named control stands on screen; false when it is not on screen.
    bool tap(const std::string& control) { return finger.Tap(control); }
    std::string running() const { return core::SceneManager::GetActiveScene().name; }
    std::string handedTo() const { return prefs::PlayerPrefs::GetString(SceneHandOff::kSceneNameKey, ""); }
    void pressBack() {
        auto& input = engine.system<input::InputState>();
        input.PressKey(input::KeyCode::Escape);
        step();
        input.ReleaseKey(input::KeyCode::Escape);
        step();
    }
    // A stand-in ad manager that lives across scene loads, as the real one does, with a rewarded advert
    // ready.
    FakeAdHandler& addAds() {
        auto& ads = make("Ads").AddComponent<FakeAdHandler>();
        ads.ready.rewardedAd = true;
        core::DontDestroyOnLoad(&ads.gameObject());
        return ads;
    }
    core::GameObject* find(const std::string& name) const { return core::GameObject::Find(name); }
    bool shown(const std::string& name) const {
        core::GameObject* object = find(name);
        return object != nullptr && object->activeInHierarchy();
    }

    Finger finger;
};

} // namespace tv::test
