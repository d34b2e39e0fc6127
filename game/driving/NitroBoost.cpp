/*
 * Runs the nitro boost by flipping shared flags in GameConstants and the manager's nitro controls
 * together. Press and Refill both go through Start; Drain then lowers the bar each frame until it
 * hands the ending to the manager's raceUnpressed. Charges live in GameConstants::nosCount, while
 * the bar level lives in the image when there is one and in bar_ otherwise.
 */
#include "game/driving/NitroBoost.h"

#include "analytics/LogHelper.h"
#include "game/driving/GamePlayManager.h"
#include "platform/core/time/Time.h"
#include "platform/ui/PointerHold.h"
#include "state/GameConstants.h"

#include <algorithm>
#include <string>

namespace tv {

namespace {

constexpr float kBarEnd = 0.1f;
constexpr float kDrainPerSecond = 0.15f;

ui::PointerHold* touchButton(const core::Ref<core::GameObject>& object) {
    return object ? object->GetComponent<ui::PointerHold>() : nullptr;
}

} // namespace

// Start runs before the charge is taken, so the last charge still gives a full boost. With one
// charge left, the boost starts, the count drops to 0 and the advert sign appears while the boost
// is running.
bool NitroBoost::Press() {
    if (GameConstants::nosCount == 0) {
        showOutOfCharges();
        return false;
    }
    Start();
    GameConstants::nosCount -= 1;
    if (GameConstants::nosCount == 0) {
        showOutOfCharges();
    } else {
        ui::SetText(gpm_.nosCounter, std::to_string(GameConstants::nosCount));
    }
    LogHelper::LogSceneEvent("_CarNosBtn_Clicked");
    return true;
}

// Sets the count rather than adding to it, and the boost that follows costs nothing: Refill(3)
// leaves three charges to press.
void NitroBoost::Refill(int charges) {
    GameConstants::nosCount = charges;
    ui::SetText(gpm_.nosCounter, std::to_string(charges));
    core::SetActive(gpm_.nosOnWatchAd, false);
    Start();
    SetTouchEnabled(true);
}

void NitroBoost::showOutOfCharges() {
    ui::SetText(gpm_.nosCounter, "AD");
    core::SetActive(gpm_.nosOnWatchAd, true);
    SetTouchEnabled(false);
}

// Does not touch the bar. Stop is what refills it, so a Start during a running boost carries on
// from the current level.
void NitroBoost::Start() {
    if (gpm_.nosCounter) {
        gpm_.nosCounter->gameObject().SetActive(false);
    }
    for (const auto& button : {gpm_.raceBtn, gpm_.nosBtn}) {
        if (auto* hold = touchButton(button)) {
            hold->pressing = true;
        }
    }
    setButtonUsable(false);
    GameConstants::nosPressed = true;
    GameConstants::nosState = true;
    core::SetActive(gpm_.speedEffect, true);
    core::SetActive(gpm_.radialBar, true);
}

void NitroBoost::Stop() {
    GameConstants::nosPressed = false;
    setButtonUsable(true);
    for (const auto& button : {gpm_.raceBtn, gpm_.nosBtn}) {
        if (auto* hold = touchButton(button)) {
            hold->pressing = false;
        }
    }
    core::SetActive(gpm_.radialBar, false);
    if (gpm_.nosCounter) {
        gpm_.nosCounter->gameObject().SetActive(true);
    }
    bar_ = 1.0f;
    if (gpm_.loadingBar) {
        gpm_.loadingBar->setFillAmount(1.0f);
    }
    core::SetActive(gpm_.speedEffect, false);
}

// The negated comparison also ends the boost if the fill is not a number. The image's fill takes
// precedence over bar_, and a 0.02 s frame lowers it by 0.003.
void NitroBoost::Drain() {
    if (!GameConstants::nosPressed) {
        return;
    }
    const float fill = gpm_.loadingBar ? gpm_.loadingBar->fillAmount() : bar_;
    // Anything at or below the end mark ends the boost, so a frame long enough to take the bar below zero
    // still ends it.
    if (!(fill > kBarEnd)) {
        gpm_.raceUnpressed();
        return;
    }
    bar_ = std::max(0.0f, fill - kDrainPerSecond * core::Time::deltaTime());
    if (gpm_.loadingBar) {
        gpm_.loadingBar->setFillAmount(bar_);
    }
}

void NitroBoost::SetTouchEnabled(bool on) {
    if (auto* hold = touchButton(gpm_.nosBtn)) {
        hold->setEnabled(on);
    }
}

// Follows whether a boost is running, while SetTouchEnabled follows whether charges are left. Stop
// therefore brings back the image and button but leaves the touch component off when the charges
// are spent.
void NitroBoost::setButtonUsable(bool on) {
    if (!gpm_.nosBtn) {
        return;
    }
    if (auto* image = gpm_.nosBtn->GetComponent<ui::Image>()) {
        image->setEnabled(on);
        image->raycastTarget = on;
    }
    if (auto* button = gpm_.nosBtn->GetComponent<ui::Button>()) {
        button->setEnabled(on);
    }
}

} // namespace tv
