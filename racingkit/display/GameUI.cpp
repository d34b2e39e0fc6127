/*
 * Runs the start countdown and turns shared race state into text, colours and gauge positions.
 * Awake publishes the instance through manage, which is how the cars reach flags such as
 * gameFinished, carWrongWay and carBrakeWarning; the countdown itself raises gameStarted. Every
 * frame the countdown, gauges and marks are updated first, so they keep working after the finish
 * or while the car faces the wrong way, when the drift step is skipped. Most widgets are optional
 * and are tested before use.
 */
#include "racingkit/display/GameUI.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "racingkit/KitPrefs.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/vehicle/VehicleControl.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace tv {
namespace {

const core::Color kWhite(1, 1, 1, 1);
const core::Color kRed(1, 0, 0, 1);
const core::Color kGreen(0, 1, 0, 1);
const core::Color kDimmed(1, 1, 1, 0.2f);

constexpr float kDriftWheelDegreesPerSecond = -500.0f;
constexpr std::string_view kNeutral = "N";
constexpr std::string_view kReverse = "R";

// The coin multiplier of a drift by its size, from the top. The label moves up one band only from the
// label of the band below, so a drift that jumps bands keeps its old label.
struct Band {
    int from;
    int multiplier;
    const char* previousLabel; // null: the label is written whatever it shows
    const char* label;
};
constexpr std::array<Band, 10> kBands{{{10001, 10, "9X", "10X"},
                                       {7001, 9, "8X", "9X"},
                                       {6001, 8, "7X", "8X"},
                                       {5001, 7, "6X", "7X"},
                                       {4001, 6, "5X", "6X"},
                                       {3001, 5, "4X", "5X"},
                                       {2001, 4, "3X", "4X"},
                                       {1001, 3, "2X", "3X"},
                                       {501, 2, "1X", "2X"},
                                       {1, 1, nullptr, "1X"}}};

} // namespace

void GameUI::Awake() {
    manage = this;
    // Audio pause and time scale are global settings, so values left by an earlier scene would
    // otherwise carry over into this race.
    audio::AudioListener::setPause(false);
    core::Time::setTimeScale(1.0f);
}

void GameUI::Start() {
    const AIControl* hub = AIControl::manage.get();
    if (hub == nullptr || hub->controlMode != ControlMode::Mobile) {
        return;
    }
    const std::string mode = prefs::PlayerPrefs::GetString(KitPrefs::kControlMode, "");
    // An empty mode counts as buttons, while a mode that matches neither name shows neither panel.
    if (mode.empty() || mode == KitPrefs::kButtons) {
        core::SetActive(panels.gamePlay.buttonsUI, true);
    } else if (mode == KitPrefs::kAccel) {
        core::SetActive(panels.gamePlay.accelUI, true);
    }
}

void GameUI::Update() {
    StartingGameTimer();
    ShowCarUI();
    showMarks();
    if (gameFinished || carWrongWay) {
        return;
    }
    showDrift();
}

void GameUI::StartingGameTimer() {
    ui::Text* text = panels.gameStart.startTimeUI.get();
    // gameStarted is raised with a full second back on the timer, so the start text stays up for
    // that second before it is hidden here.
    if (gameStarted && startTimer == 0.0f) {
        core::SetActive(panels.gameStart.startTimeUI, false);
        return;
    }
    const float dt = core::Time::deltaTime();
    startTimer = core::Mathf::MoveTowards(startTimer, 0.0f, dt);
    // Each time the one-second timer runs out, one step is taken. With startCont at 3, the steps
    // show 3, 2 and 1, and the fourth starts the race, about four seconds in.
    if (startTimer == 0.0f && !gameStarted) {
        startTimer = 1.0f;
        if (text) {
            // Without a countdown text the steps are still counted, so the race starts after the
            // same delay.
            countdownTick(*text);
        } else if (startCont == 0) {
            gameStarted = true;
        }
        --startCont;
    } else if (text) {
        const float t = core::Mathf::Clamp01(dt * 2.0f);
        // The text shrinks towards size 1 by a share of what is left: from 200 with a frame of
        // 0.02 seconds, 192.04 is cut to 192. Cutting rather than rounding matters near the end,
        // where 1.96 becomes 1 instead of staying at 2.
        text->fontSize = static_cast<int>(static_cast<float>(text->fontSize) +
                                          (1.0f - static_cast<float>(text->fontSize)) * t);
    }
}

void GameUI::countdownTick(ui::Text& text) {
    text.fontSize = kCountdownFontSize;
    auto* source = text.GetComponent<audio::AudioSource>();
    auto play = [source](const audio::AudioClip& clip) {
        if (source) {
            source->clip = clip;
            source->Play();
        }
    };
    if (startCont > 0) {
        core::SetActive(panels.gamePlay.root, false);
        play(sounds.countDown);
        text.text = std::to_string(startCont);
    } else if (startCont == 0) {
        gameStarted = true;
        play(sounds.countStart);
        text.text = "START";
        core::SetActive(panels.gamePlay.root, true);
    } else {
        text.text.clear();
    }
}

void GameUI::ShowCarUI() {
    const VehicleControl* car = AIControl::CurrentVehicle.get();
    if (car == nullptr) {
        return;
    }
    gearst = car->currentGear;
    if (carUI.speedText) {
        const int speed = static_cast<int>(car->speed);
        carUI.speedText->text = speedShown_.Get(speed, [speed] { return std::to_string(speed); });
    }
    if (ui::Text* gear = carUI.GearText.get()) {
        const bool moving = car->speed > 1.0f;
        gear->color = !moving ? kWhite : gearst >= 1 ? kGreen : kRed;
        const int shown = gearst;
        // The text depends on both values, so both form the key: first gear reads N at a
        // standstill and 1 once the car moves. A moving car in a gear below 1 reads R.
        gear->text = gearShown_.Get({moving, shown}, [moving, shown] {
            return !moving      ? std::string(kNeutral)
                   : shown >= 1 ? std::to_string(shown)
                                : std::string(kReverse);
        });
    }
    // 3000 rpm gives -25 degrees, which the needle takes with the sign reversed, and the upper
    // limit of 90 is reached at 5300 rpm.
    thisAngle = core::Mathf::Clamp(car->motorRPM / 20.0f - 175.0f, -180.0f, 90.0f);
    if (carUI.tachometerNeedle) {
        carUI.tachometerNeedle->transform().setEulerAngles({0.0f, 0.0f, -thisAngle});
    }
    if (carUI.barShiftGUI) {
        carUI.barShiftGUI->transform().setLocalScale({car->powerShift / 100.0f, 1.0f, 1.0f});
    }
}

void GameUI::showMarks() {
    const Panels::GamePlay& play = panels.gamePlay;
    if (carPenalty) {
        penaltyTime += core::Time::deltaTime();
    }
    if (play.penaltyText) {
        play.penaltyText->color = carPenalty ? kRed : kWhite;
    }
    core::SetActive(play.wrongWay, carWrongWay);
    if (play.brakeWarning) {
        play.brakeWarning->color = carBrakeWarning ? kWhite : kDimmed;
    }
    if (play.driftCoins) {
        const int coins = totalDriftCoins;
        play.driftCoins->text =
            driftCoinsShown_.Get(coins, [coins] { return "Drift Coins: " + std::to_string(coins); });
    }
}

void GameUI::showDrift() {
    // For whole numbers this lets through a drift of 11 or more. Below that the method returns
    // early, and earnCoins and the drift texts keep their last values.
    if (!(static_cast<float>(driftAmount) / 100.0f > 0.1f)) {
        return;
    }
    const Panels::GamePlay& play = panels.gamePlay;
    earnCoins = driftAmount;
    canDrift = true;
    if (play.driftWheel) {
        play.driftWheel->setFillAmount(1.0f);
        play.driftWheel->transform().Rotate(
            {0.0f, 0.0f, core::Time::deltaTime() * kDriftWheelDegreesPerSecond});
    }
    if (play.driftText) {
        const int drift = driftAmount;
        play.driftText->text = driftShown_.Get(drift, [drift] { return std::to_string(drift); });
    }
    core::SetActive(play.driftXText, true);
    setMultiplier();
}

void GameUI::setMultiplier() {
    for (const Band& band : kBands) {
        if (earnCoins < band.from) {
            continue;
        }
        // The total is set before the label is looked at, so it uses the full multiplier even when
        // the label lags behind. A drift of 600 falls in the band from 501 and gives 1200.
        totalEarnCoins = band.multiplier * earnCoins;
        ui::Text* label = panels.gamePlay.driftXText.get();
        if (label == nullptr) {
            return;
        }
        // The lowest band writes its label unconditionally, which restarts the climb for a new
        // drift.
        if (band.previousLabel == nullptr) {
            // A label that already shows this band's text fails the test, so the animation plays
            // once on entering a band and not on every frame spent in it.
            label->text = band.label;
        } else if (label->text == band.previousLabel) {
            if (auto* animator = label->GetComponent<anim::Animator>()) {
                animator->Play(0, -1);
            }
            label->text = band.label;
        }
        return;
    }
}

} // namespace tv
