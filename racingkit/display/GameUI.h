#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/text/TextCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <utility>

namespace tv {

// The race display of a kit race scene and the owner of the race's shared state: it counts the start down,
// holds the flags the cars write and read, shows the running drift with its coin multiplier and the coins
// banked so far, lights the penalty, wrong-way and brake marks and draws the player car's gauges.
//
// Each frame: one countdown step, the gauges, the marks, the banked coins, then (unless the race is over
// or the car faces the wrong way) the running drift.
class GameUI : public core::Behaviour {
public:
    struct Panels {
        struct GameStart {
            core::Ref<ui::Text> startTimeUI; // the countdown; an audio source beside it plays the clips
        };
        struct GamePlay {
            core::Ref<core::GameObject> root; // the in-race panel, hidden while counting down
            core::Ref<core::GameObject> buttonsUI;
            core::Ref<core::GameObject> accelUI;
            core::Ref<ui::Image> wrongWay;
            core::Ref<ui::Image> driftWheel;
            core::Ref<ui::Image> brakeWarning;
            core::Ref<ui::Text> driftCoins;
            core::Ref<ui::Text> driftText;
            core::Ref<ui::Text> driftXText; // the multiplier label, with its animator
            core::Ref<ui::Text> penaltyText;
        };
        GameStart gameStart;
        GamePlay gamePlay;
    };
    struct CarUI {
        core::Ref<ui::Image> tachometerNeedle;
        core::Ref<ui::Image> barShiftGUI;
        core::Ref<ui::Text> speedText;
        core::Ref<ui::Text> GearText;
    };
    struct Sounds {
        audio::AudioClip countDown;
        audio::AudioClip countStart;
    };

    static inline core::Ref<GameUI> manage;
    Panels panels;
    CarUI carUI;
    Sounds sounds;

    int totalDriftCoins = 0;
    int earnCoins = 0;
    int totalEarnCoins = 0;
    bool canDrift = true;
    int driftAmount = 0;
    float penaltyTime = 0.0f;
    bool gameStarted = false;
    bool gameFinished = false;
    bool carPenalty = false;
    bool carWrongWay = false;
    bool carBrakeWarning = false;

    static constexpr int kCountdownFontSize = 200;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowCarUI();

private:
    void StartingGameTimer();
    void countdownTick(ui::Text& text);
    void showMarks();
    void showDrift();
    void setMultiplier();

    int gearst = 0;
    float thisAngle = -150.0f;
    float startTimer = 1.0f;
    int startCont = 3;
    // The shown values the display's texts were last made from: they change far less often than every frame.
    core::TextCache<int> speedShown_;
    core::TextCache<std::pair<bool, int>> gearShown_;
    core::TextCache<int> driftCoinsShown_;
    core::TextCache<int> driftShown_;
};

} // namespace tv
