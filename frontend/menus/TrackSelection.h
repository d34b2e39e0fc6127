/*
 * Declares a menu screen that other scene objects fill in and call: the public references are
 * assigned from outside, and the public methods are entry points that take plain numbers. Paging,
 * opening a level and loading the next scene share private state, so a caller can read the current
 * page through `page()` but can't set it directly.
 */
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/AsyncOperation.h"
#include "platform/core/text/TextCache.h"
#include "platform/core/time/Routine.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace tv {

// The level-page screen: three pages of level buttons, the track and game-mode choice, and the way on to the
// map screen for an open level; a locked pick in mode 2 opens a notice.
class TrackSelection : public core::Behaviour {
public:
    static constexpr float kHideBannerDelay = 2.0f;

    core::Ref<audio::AudioSource> btnSound;
    core::Ref<core::GameObject> loading;
    std::array<core::Ref<core::GameObject>, 3> levels;
    core::Ref<core::GameObject> trackObj;
    core::Ref<core::GameObject> RaceType;
    core::Ref<core::GameObject> lockedPanel;
    core::Ref<core::GameObject> storePanel;
    core::Ref<ui::Text> cash;

    void Start() override;
    void Update() override;

    void nextLevels();
    void prevLevels();
    void activeTrack(int num);
    void activeMode(int num);
    void selectLevel(int num);
    void toSelectMap();
    void toGarageSelection();
    void toVehicleSelection();
    void toModeSelection();
    void toMainMenu();
    void toProfileSelection();
    void toGamePlay();
    void LoadScreen();
    void toggleStorePanel(bool val);
    bool checkIfLocked(int leveltoCheck) const;
    // Not const, unlike `checkIfLocked`, so a call may change this object; the two can't be
    // swapped in a const context.
    bool checkIfLocked1(int leveltoCheck);
    void checkLevelsAreLocked();
    void hideBannerAD();

    int page() const { return levelsPanel; }

private:
    // Starts at 0, and `page()` hands it out as it is, with no conversion to a number counted from
    // 1.
    int levelsPanel = 0;
    std::shared_ptr<core::AsyncOperation> async;

    void showPage();
    void openLevel(int num);
    void leaveBehindOverlay(const std::string& target);
    core::Routine backgroundLoad();
    void showLoading();

    // Kept as a member so that it lasts from one frame to the next.
    core::TextCache<int> cashShown_;
};

} // namespace tv
