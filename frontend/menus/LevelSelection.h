#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/AsyncOperation.h"
#include "platform/core/time/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace tv {

// The level list: opens the buttons of the levels unlocked in the current mode and, on a pick of an open
// level, records it and loads the garage in the background behind a loading overlay.
class LevelSelection : public core::Behaviour {
public:
    static constexpr int kScreenNumber = 2;
    static constexpr float kStepDelay = 1.5f;

    core::Ref<audio::AudioSource> btnSound;
    core::Ref<core::GameObject> loading;
    std::vector<core::Ref<core::GameObject>> locks;
    core::Ref<core::GameObject> storePanel;

    void Start() override;

    void selectLevel(int num);
    void LoadScreen();
    void showAd();
    void changeScene();
    void toGamePlay();
    void toCharacterSelection();
    void toVehicleSelection();
    void toModeSelection();
    void toMainMenu();
    void toggleStorePanel(bool val);
    void checkLevelsAreLocked();
    bool checkIfLocked(int leveltoCheck) const;
    bool checkIfLocked1(int leveltoCheck) const;

    // Whether level num (counted from 1) is open in a game mode: modes 1 and 2 each keep their own
    // highest unlocked level, and no level is open in any other mode. The level-page screen shares it.
    static bool isOpenInMode(int mode, int num);
    // Follows a background load to its end, allowing the new scene in as soon as it is ready; both level
    // screens load their next scene this way.
    static core::Routine FollowBackgroundLoad(std::shared_ptr<core::AsyncOperation> load);

private:
    std::shared_ptr<core::AsyncOperation> async;

    core::Routine backgroundLoad();
    void showLoading();
};

} // namespace tv
