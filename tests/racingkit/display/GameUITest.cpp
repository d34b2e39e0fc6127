/*
 * Runs the race display frame by frame and reads back what it wrote into its widgets. The fixture
 * builds the car, the hub and the widgets by hand; a test then sets fields on the display or the
 * car, steps a frame and compares texts, colours, scales and active flags. Values set between two
 * steps show only after the next one, so a step comes before each group of checks on the display's
 * output. The stored control mode has to be in the preferences before the display is built, which
 * is why its tests use a fixture that builds later.
 */
#include "support/EngineFixture.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"

#include <string>
#include <vector>

namespace tv {
namespace {

// A race display with every widget it draws, a hub and a player's car without physics whose gauges it
// shows.
class RaceDisplay : public test::EngineFixture {
protected:
    // These pointers stay null until build() has run. The count and label texts are also wired
    // into the display's panels, so tests read the same objects that the display writes.
    GameUI* ui = nullptr;
    VehicleControl* car = nullptr;
    ui::Text* count = nullptr;
    ui::Text* label = nullptr;
    core::GameObject* panel = nullptr;

    void SetUp() override { build(); }

    // Makes a new object that carries one component of type T. With a parent given, the object
    // hangs below it in the hierarchy; without one it stays where make() put it.
    template <class T> T& widget(const std::string& name, core::GameObject* parent = nullptr) {
        core::GameObject& object = make(name);
        if (parent) {
            object.transform().SetParent(&parent->transform(), false);
        }
        return object.AddComponent<T>();
    }

    void build() {
        // The scope stays open to the end of build(), so components are added and their references
        // filled in under it.
        core::Engine::BuildScope scope(engine);
        car = &make("Car").AddComponent<VehicleControl>();
        auto& hub = make("AIControl").AddComponent<AIControl>();
        // The callback reads the car pointer when it is called, not when it is stored, so the
        // fixture must outlive the hub's use of it.
        hub.gpm = [this] { return &car->gameObject(); };
        ui = &make("GameUI").AddComponent<GameUI>();
        GameUI::Panels& p = ui->panels;
        count = &widget<ui::Text>("StartTime");
        // The countdown test takes this text as its starting point, so the first change it records
        // is the one to "3".
        count->text = "READY";
        count->gameObject().AddComponent<audio::AudioSource>();
        p.gameStart.startTimeUI = count;
        ui->sounds.countDown = {"tick", 0.2f};
        ui->sounds.countStart = {"go", 0.5f};
        panel = &make("GamePlay");
        p.gamePlay.root = panel;
        p.gamePlay.buttonsUI = &make("Buttons");
        p.gamePlay.accelUI = &make("Tilt");
        // Both control groups start hidden, so whichever is active after a step was switched on by
        // the display.
        p.gamePlay.buttonsUI->SetActive(false);
        p.gamePlay.accelUI->SetActive(false);
        p.gamePlay.wrongWay = &widget<ui::Image>("WrongWay", panel);
        p.gamePlay.driftWheel = &widget<ui::Image>("DriftWheel", panel);
        p.gamePlay.brakeWarning = &widget<ui::Image>("BrakeWarning", panel);
        p.gamePlay.driftCoins = &widget<ui::Text>("DriftCoins", panel);
        p.gamePlay.driftText = &widget<ui::Text>("DriftText", panel);
        label = &widget<ui::Text>("DriftX", panel);
        label->gameObject().AddComponent<anim::Animator>();
        p.gamePlay.driftXText = label;
        // Hidden at the start, so the drift test can tell that an amount of 10 leaves it hidden
        // and a larger one shows it.
        label->gameObject().SetActive(false);
        p.gamePlay.penaltyText = &widget<ui::Text>("Penalty", panel);
        ui->carUI.tachometerNeedle = &widget<ui::Image>("Needle");
        ui->carUI.barShiftGUI = &widget<ui::Image>("Bar");
        ui->carUI.speedText = &widget<ui::Text>("Speed");
        ui->carUI.GearText = &widget<ui::Text>("Gear");
    }

    int labelPlays() const { return label->GetComponent<anim::Animator>()->playCount(); }
};

TEST_F(RaceDisplay, CountsThreeTwoOneAndStartsTheRaceAtTheFourthSecond) {
    struct Seen {
        double at;
        std::string text;
        int size;
        bool panelShown;
    };
    std::vector<Seen> seen;
    std::string last = count->text;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        step();
        // Only changes of the text are recorded, together with the size and panel state of that
        // same frame. The size is therefore the one a number starts with, before it shrinks.
        if (count->text != last) {
            last = count->text;
            seen.push_back({engine.frameTime().time, last, count->fontSize, panel->activeSelf()});
        }
    }
    ASSERT_EQ(seen.size(), 4u);
    const char* texts[] = {"3", "2", "1", "START"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].text, texts[i]);
        // The timer stops on 0 in the frame it runs out, so each second may run a frame long.
        EXPECT_NEAR(seen[i].at, static_cast<double>(i + 1), 0.1);
        EXPECT_EQ(seen[i].size, GameUI::kCountdownFontSize);
        // The panel must stay hidden through 3, 2 and 1 and appear in the very frame that shows
        // START.
        EXPECT_EQ(seen[i].panelShown, i == 3);
    }
    EXPECT_TRUE(ui->gameStarted);
    EXPECT_FALSE(count->gameObject().activeSelf());
    EXPECT_EQ(count->GetComponent<audio::AudioSource>()->clip.name, "go");
    // One audio source plays everything: three ticks and one start sound make 4, and the start
    // sound is the clip left on it.
    EXPECT_EQ(count->GetComponent<audio::AudioSource>()->playCount(), 4);
}

TEST_F(RaceDisplay, TheNumberShrinksWithinItsSecond) {
    // The two extra frames leave room for the timer running a frame late and for the number to
    // have begun shrinking.
    runFor(1.0f + 2 * kFrame);
    ASSERT_EQ(count->text, "3");
    EXPECT_LT(count->fontSize, GameUI::kCountdownFontSize);
    runFor(0.8);
    EXPECT_LT(count->fontSize, 50);
}

// The total is worked out afresh from the current amount and not summed over frames: 520 in the 2X
// band gives 1040, whatever the 480 before it paid.
TEST_F(RaceDisplay, DriftsShowFromElevenWithTheirBandsMultiplier) {
    step();
    struct Case {
        int amount;
        const char* label;
        int coins;
    };
    ui->driftAmount = 10;
    step();
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(ui->totalEarnCoins, 0);
    // Growing one band at a time: each step up plays the label's animation.
    for (const Case c :
         {Case{11, "1X", 11}, Case{480, "1X", 480}, Case{520, "2X", 1040}, Case{1100, "3X", 3300}}) {
        ui->driftAmount = c.amount;
        step();
        EXPECT_EQ(label->text, c.label) << c.amount;
        EXPECT_EQ(ui->totalEarnCoins, c.coins) << c.amount;
        EXPECT_EQ(ui->earnCoins, c.amount);
    }
    // The steps from 1X to 2X and from 2X to 3X play the animation; the first showing of 1X does
    // not, so four cases give two plays.
    EXPECT_EQ(labelPlays(), 2);
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(ui->panels.gamePlay.driftText->text, "1100");
    EXPECT_FLOAT_EQ(ui->panels.gamePlay.driftWheel->fillAmount(), 1.0f);
}

// The label moves on only from the band directly below, while the pay follows the amount alone. At
// 12000 the label still reads 1X, yet the total is 12000 * 10 = 120000; back at 2500 it is 2500 *
// 4 = 10000.
TEST_F(RaceDisplay, ADriftThatJumpsBandsKeepsItsLabelButPaysTheBandItReached) {
    step();
    ui->driftAmount = 480;
    step();
    for (const int amount : {2500, 3500, 12000}) {
        ui->driftAmount = amount;
        step();
        EXPECT_EQ(label->text, "1X") << amount;
    }
    EXPECT_EQ(ui->totalEarnCoins, 120000);
    ui->driftAmount = 2500;
    step();
    EXPECT_EQ(ui->totalEarnCoins, 10000);
    EXPECT_EQ(labelPlays(), 0);
    // From the label of the band below, the top band's step is taken.
    label->text = "9X";
    // The amount just past 10000 is paid tenfold: 10001 * 10 = 100010.
    ui->driftAmount = 10001;
    step();
    EXPECT_EQ(label->text, "10X");
    EXPECT_EQ(ui->totalEarnCoins, 100010);
}

TEST_F(RaceDisplay, TheDriftDisplayHoldsWhileTheCarFacesTheWrongWayAndAfterTheFinish) {
    step();
    // 600 is well above the 10 that pays nothing, so a total of 0 can only come from the hold.
    ui->driftAmount = 600;
    ui->carWrongWay = true;
    step();
    EXPECT_EQ(ui->totalEarnCoins, 0);
    EXPECT_TRUE(ui->panels.gamePlay.wrongWay->gameObject().activeSelf());
    // The wrong-way flag is cleared before the finish is set, so the second check tests the finish
    // by itself.
    ui->carWrongWay = false;
    ui->gameFinished = true;
    step();
    EXPECT_EQ(ui->totalEarnCoins, 0);
    EXPECT_FALSE(ui->panels.gamePlay.wrongWay->gameObject().activeSelf());
}

TEST_F(RaceDisplay, GaugesShowSpeedGearNeedleAndBoost) {
    step();
    struct Case {
        float speed;
        int gear;
        const char* text;
        core::Color colour;
        const char* shown;
    };
    // At speed 0.5 the gear text is N although gear 2 is engaged, and gear 0 reads R. Speeds are
    // cut down, not rounded: 0.5 shows 0 and 99.9 shows 99.
    for (const Case c : {Case{0.5f, 2, "N", {1, 1, 1, 1}, "0"}, Case{10.0f, 0, "R", {1, 0, 0, 1}, "10"},
                         Case{99.9f, 3, "3", {0, 1, 0, 1}, "99"}}) {
        car->speed = c.speed;
        car->currentGear = c.gear;
        step();
        EXPECT_EQ(ui->carUI.GearText->text, c.text);
        // Red and green are enough to tell the three colours apart: white is (1, 1), red (1, 0)
        // and green (0, 1).
        EXPECT_EQ(ui->carUI.GearText->color.r, c.colour.r);
        EXPECT_EQ(ui->carUI.GearText->color.g, c.colour.g);
        EXPECT_EQ(ui->carUI.speedText->text, c.shown);
    }
    struct Needle {
        float rpm;
        float degrees;
    };
    // From 0 to 1000 rpm the needle turns 50 degrees, from 175 to 125. The same slope would reach
    // -125 at 6000, but the needle is expected at -90.
    for (const Needle n : {Needle{0, 175}, Needle{1000, 125}, Needle{6000, -90}}) {
        car->motorRPM = n.rpm;
        step();
        const glm::quat wanted = core::Transform::Euler({0, 0, n.degrees});
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_GT(std::abs(glm::dot(ui->carUI.tachometerNeedle->transform().rotation(), wanted)), 0.9999f)
            << n.rpm;
    }
    car->powerShift = 40.0f;
    step();
    // The bar's x scale is the boost as a part of 100, so 40 gives 0.4.
    EXPECT_FLOAT_EQ(ui->carUI.barShiftGUI->transform().localScale().x, 0.4f);
}

TEST_F(RaceDisplay, MarksFollowTheCarsFlagsAndTheBankedCoins) {
    step();
    ui->carPenalty = true;
    ui->carBrakeWarning = true;
    ui->totalDriftCoins = 1234;
    step(30);
    EXPECT_EQ(ui->panels.gamePlay.penaltyText->color.g, 0.0f);
    // Thirty frames of 1/60 second with the flag set add up to half a second of penalty.
    EXPECT_NEAR(ui->penaltyTime, 0.5f, 1e-4f);
    EXPECT_EQ(ui->panels.gamePlay.brakeWarning->color.a, 1.0f);
    EXPECT_EQ(ui->panels.gamePlay.driftCoins->text, "Drift Coins: 1234");
    ui->carPenalty = false;
    ui->carBrakeWarning = false;
    step();
    EXPECT_EQ(ui->panels.gamePlay.penaltyText->color.g, 1.0f);
    EXPECT_FLOAT_EQ(ui->panels.gamePlay.brakeWarning->color.a, 0.2f);
}

class RaceDisplayControls : public RaceDisplay, public ::testing::WithParamInterface<const char*> {
protected:
    // Left empty on purpose: the test must store the mode first and then call build() itself.
    void SetUp() override {}
};

TEST_P(RaceDisplayControls, TheStoredControlModeShowsItsControls) {
    const std::string mode = GetParam();
    // This marker stands for a key that was not written, which is a different case from a stored
    // empty string.
    if (mode != "(missing)") {
        prefs::PlayerPrefs::SetString("ControlMode", mode);
    }
    build();
    step();
    // A missing or empty mode falls back to the buttons, while an unknown one such as Joystick
    // shows neither group.
    const bool buttons = mode == "(missing)" || mode.empty() || mode == "Buttons";
    EXPECT_EQ(ui->panels.gamePlay.buttonsUI->activeSelf(), buttons);
    EXPECT_EQ(ui->panels.gamePlay.accelUI->activeSelf(), mode == "Accel");
}

INSTANTIATE_TEST_SUITE_P(Modes, RaceDisplayControls,
                         ::testing::Values("(missing)", "", "Buttons", "Accel", "Joystick"));

} // namespace
} // namespace tv
