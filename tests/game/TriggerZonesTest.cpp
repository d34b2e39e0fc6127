#include "MissionSceneFixture.h"

#include "game/driving/SpeedOMeter.h"
#include "game/zones/ObjectToggle.h"
#include "game/zones/Obstacles.h"
#include "game/zones/pickcheckpoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

namespace tv {
namespace {

// The driving scene with colliders on the car (tagged "Player") and on the character (tagged "human").
class TriggerZones : public test::MissionSceneFixture {
protected:
    void SetUp() override {
        MissionSceneFixture::SetUp();
        carCollider = &car->AddComponent<physics::BoxCollider>();
        humanCollider = &human->AddComponent<physics::BoxCollider>();
        GameConstants::activeLevel = 1;
        step();
    }
    core::GameObject& zone(const std::string& tag) {
        core::GameObject& made = make(tag + " zone");
        made.tag = tag;
        // Far from the car and the character, so only the calls a test makes reach the zone.
        made.transform().setPosition({500.0f, 0.0f, 500.0f});
        made.AddComponent<physics::BoxCollider>().setIsTrigger(true);
        return made;
    }
    int fails() const { return analytics.count("LevelFail_Open_World_Level_1"); }

    physics::BoxCollider* carCollider = nullptr;
    physics::BoxCollider* humanCollider = nullptr;
};

TEST_F(TriggerZones, TheCarEnteringAnEndZoneTwicePlaysTheDeathSlowMotionAndFailsOnce) {
    auto& fatal = zone("End").AddComponent<Obstacles>();
    fatal.gpm = gpm;
    fatal.OnTriggerEnter(*carCollider);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.3f);
    EXPECT_FALSE(mainCanvas->activeSelf());
    runScaled(0.6f);
    fatal.OnTriggerEnter(*carCollider);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.3f);

    runScaled(0.5f);
    EXPECT_FALSE(levelFailPanel->activeSelf()) << "1.1 s of game time after the first entry";
    runFor(1.0); // the game stops at the fail, so step real time
    EXPECT_TRUE(levelFailPanel->activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_TRUE(fatal.oneTimeCheck);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.0f) << "the game stops";

    core::Time::setTimeScale(1.0f);
    runScaled(1.0f);
    EXPECT_EQ(fails(), 1) << "the second entry's fail finds the zone spent";
}

TEST_F(TriggerZones, OnlyTheCarInAnEndZoneCountsAndAZoneWithoutManagerSaysSo) {
    struct Case {
        const char* zoneTag;
        bool byCar;
        bool withManager;
    };
    for (const Case& c : {Case{"End", false, true}, Case{"EndSpawn", true, true}, Case{"End", true, false}}) {
        auto& fatal = zone(c.zoneTag).AddComponent<Obstacles>();
        fatal.gpm = c.withManager ? gpm : nullptr;
        fatal.OnTriggerEnter(c.byCar ? *carCollider : *humanCollider);
        runFor(2.0);
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f) << c.zoneTag << " by car " << c.byCar;
        EXPECT_FALSE(levelFailPanel->activeSelf());
        EXPECT_EQ(c.withManager, !log.containsError("no GamePlayManager"));
    }
    EXPECT_EQ(fails(), 0);
}

TEST_F(TriggerZones, TheRevivalButtonFailsUnlessAButtonClickHolds) {
    auto& fatal = zone("End").AddComponent<Obstacles>();
    fatal.gpm = gpm;
    GameConstants::buttonClicked = true;
    fatal.revivalPanelOFF();
    EXPECT_FALSE(levelFailPanel->activeSelf());
    GameConstants::buttonClicked = false;
    fatal.revivalPanelOFF();
    fatal.LevelFail();
    EXPECT_TRUE(levelFailPanel->activeSelf());
    EXPECT_EQ(fails(), 1);
}

TEST_F(TriggerZones, TheCarLeavingACheckpointZoneRestoresNormalSpeedWhateverSlowedIt) {
    auto& normal = zone("Checkpoint").AddComponent<pickcheckpoint>();
    for (float slowMotion : {0.3f, 0.4f}) {
        core::Time::setTimeScale(slowMotion);
        normal.OnTriggerExit(*humanCollider);
        EXPECT_FLOAT_EQ(core::Time::timeScale(), slowMotion) << "the character does not count";
        normal.OnTriggerEnter(*carCollider);
        EXPECT_FLOAT_EQ(core::Time::timeScale(), slowMotion) << "entering only logs";
        normal.OnTriggerExit(*carCollider);
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    }
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.text == "1"; }), 2)
        << "each entry of the car logs a bare 1";
}

TEST_F(TriggerZones, ThePopupRoutineShowsThePopupForASecondOfSlowGameTime) {
    auto& normal = zone("Checkpoint").AddComponent<pickcheckpoint>();
    core::GameObject& popup = show("Accept Popup", false);
    normal.Accept_Popup = &popup;
    normal.StartCoroutine(normal.wait_popup());
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.1f);
    runFor(9.5);
    EXPECT_TRUE(popup.activeSelf()) << "a second of game time is ten of real time";
    runFor(1.0);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
}

TEST_F(TriggerZones, TheToggleStartsOutsideAndSwapsForTheCharactersOwnColliderAlone) {
    core::GameObject& area = zone("Untagged");
    auto& body = area.AddComponent<physics::Rigidbody>();
    body.setUseGravity(false);
    core::GameObject& outside = make("Outside");
    core::GameObject& inside = show("Inside", true);
    core::GameObject& child = make("Character Hand");
    child.transform().SetParent(&human->transform(), false);
    auto& childCollider = child.AddComponent<physics::BoxCollider>();
    auto& toggle = area.AddComponent<ObjectToggle>();
    toggle.object1 = &outside;
    toggle.object2 = &inside;
    toggle.player = car; // replaced by the manager's character on the first frame
    step();
    EXPECT_EQ(toggle.player.get(), human);
    EXPECT_TRUE(outside.activeSelf());
    EXPECT_FALSE(inside.activeSelf());

    for (physics::Collider* other :
         {static_cast<physics::Collider*>(carCollider), static_cast<physics::Collider*>(&childCollider)}) {
        toggle.OnTriggerEnter(*other);
        EXPECT_TRUE(outside.activeSelf()) << other->gameObject().name;
    }
    outside.transform().setLocalPosition({4.0f, 0.0f, 0.0f});
    toggle.OnTriggerEnter(*humanCollider);
    EXPECT_FALSE(outside.activeSelf());
    EXPECT_TRUE(inside.activeSelf());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(outside.transform().localPosition(), glm::vec3(0.0f));

    outside.transform().setLocalPosition({4.0f, 0.0f, 0.0f});
    toggle.OnTriggerExit(*humanCollider);
    EXPECT_TRUE(outside.activeSelf());
    EXPECT_FALSE(inside.activeSelf());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(outside.transform().localPosition(), glm::vec3(0.0f));
}

// The speed display reads the controller's readouts; the controller is held still so the test sets them.
class SpeedDisplay : public TriggerZones {
protected:
    void SetUp() override {
        TriggerZones::SetUp();
        controller = car->GetComponent<packages::CarController>();
        controller->setEnabled(false);
        meter = &make("Speed Display").AddComponent<SpeedOMeter>();
        meter->gpm = gpm;
        meter->speedText = &make("Speed Text").AddComponent<ui::Text>();
        meter->gearText = &make("Gear Text").AddComponent<ui::Text>();
        meter->speedText->text = "-";
        meter->gearText->text = "-";
        gpm->player = car;
        GameConstants::speedMeterCheck = true;
    }
    void drive(float speed, int gear) {
        controller->speed = speed;
        controller->currentGear = gear;
        step(2); // two frames hold at least one physics step
    }
    std::string speed() const { return meter->speedText->text; }
    std::string gear() const { return meter->gearText->text; }

    packages::CarController* controller = nullptr;
    SpeedOMeter* meter = nullptr;
};

TEST_F(SpeedDisplay, RoundsTheSpeedHalvesToEvenAndWritesTheGearIndexAsItIs) {
    struct Case {
        float speed;
        int gear;
        const char* speedText;
        const char* gearText;
    };
    for (const Case& c : {Case{2.5f, 0, "2", "0"}, Case{3.5f, 1, "4", "1"}, Case{87.49f, 3, "87", "3"},
                          Case{0.4f, 0, "0", "0"}, Case{180.5f, 5, "180", "5"}}) {
        drive(c.speed, c.gear);
        EXPECT_EQ(speed(), c.speedText) << c.speed;
        EXPECT_EQ(gear(), c.gearText) << c.gear;
    }
}

TEST_F(SpeedDisplay, KeepsItsLastValuesOnFootWithTheFlagClearedOrForASpeedThatIsNotANumber) {
    drive(42.0f, 2);
    gpm->player = human;
    drive(10.0f, 1);
    EXPECT_EQ(speed(), "42") << "the character has no car controller";

    gpm->player = car;
    GameConstants::speedMeterCheck = false;
    drive(11.0f, 1);
    EXPECT_EQ(speed(), "42");
    EXPECT_EQ(gear(), "2");

    GameConstants::speedMeterCheck = true;
    drive(std::numeric_limits<float>::quiet_NaN(), 4);
    EXPECT_EQ(speed(), "42");
    EXPECT_EQ(gear(), "4");
}

} // namespace
} // namespace tv
