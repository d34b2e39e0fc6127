/*
 * Sends the player's car and the character on foot into the scene's trigger zones and checks the
 * time scale, the panels and the count of reported fails. The set-up seats the player in the car,
 * so tests that walk the character tap the get-out button first. Some entries are real overlaps
 * made by moving a body; others call the trigger handler with a chosen collider. Zones slow or
 * stop the shared time scale, so it matters whether a wait counts real seconds (runFor) or game
 * seconds (runScaled). The speed display tests build on the same seated set-up.
 */
#include "MissionSceneFixture.h"

#include "game/driving/SpeedOMeter.h"
#include "game/zones/ObjectToggle.h"
#include "game/zones/Obstacles.h"
#include "game/zones/pickcheckpoint.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"

#include <algorithm>
#include <limits>

namespace tv {
namespace {

// The scene's zones, met by the car the player drives (tagged "Player") and by the character ("human").
class TriggerZones : public test::MissionSceneFixture {
protected:
    void SetUp() override {
        MissionSceneFixture::SetUp();
        humanCollider = human->GetComponent<physics::Collider>();
        quarry = object("QuarryDrop").GetComponent<Obstacles>();
        gate = object("SpeedGate").GetComponent<pickcheckpoint>();
        shopDoor = object("ShopDoorZone").GetComponent<ObjectToggle>();
        // The event counted by fails() carries the number 1 in its name, so the two belong
        // together.
        GameConstants::activeLevel = 1;
        getIn();
        carCollider = car->GetComponent<physics::Collider>();
    }
    // A zone of a test's own, far from everything, so only the calls the test makes reach it.
    core::GameObject& zone(const std::string& tag) {
        core::GameObject& made = make(tag + " zone");
        made.tag = tag;
        made.transform().setPosition({500.0f, 0.0f, 500.0f});
        made.AddComponent<physics::BoxCollider>().setIsTrigger(true);
        return made;
    }
    // Puts the car into the zone's box, or well clear of it, and lets a physics step see it (at a third of
    // normal speed ten frames still hold one).
    void carTo(const core::Component& zone, bool inside) {
        const glm::vec3 at = zone.transform().position() + glm::vec3(0.0f, -1.0f, inside ? 0.0f : -30.0f);
        car->transform().setPosition(at);
        // Without this the car would keep the speed it had and could coast out of the place it was
        // just put.
        car->GetComponent<physics::Rigidbody>()->setVelocity(glm::vec3(0.0f));
        step(10);
    }
    // Counts the reported events and not the panel, because a second fail would leave the panel
    // looking the same.
    int fails() const { return analytics.count("LevelFail_Open_World_Level_1"); }

    physics::Collider* carCollider = nullptr;
    physics::Collider* humanCollider = nullptr;
    Obstacles* quarry = nullptr;
    pickcheckpoint* gate = nullptr;
    ObjectToggle* shopDoor = nullptr;
};

TEST_F(TriggerZones, TheCarDrivingIntoTheQuarryDropTwicePlaysTheDeathSlowMotionAndFailsOnce) {
    carTo(*quarry, true);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.3f);
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_TRUE(grading->enabled());
    // The car has to leave before it can enter again. The second entry comes while the fail from
    // the first is still pending.
    carTo(*quarry, false);
    runScaled(0.5f);
    carTo(*quarry, true);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.3f);

    runScaled(0.5f);
    EXPECT_FALSE(levelFailPanel->activeSelf()) << "about 1.1 s of game time after the first entry";
    // At a scale of 0.3 this second adds at most 0.3 s of game time, so the fail falls between
    // roughly 1.1 and 1.4 s after the first entry.
    runFor(1.0); // the game stops at the fail, so step real time
    EXPECT_TRUE(levelFailPanel->activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_TRUE(quarry->oneTimeCheck);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.0f) << "the game stops";

    // The fail left the scale at 0, where a wait in game time would never end. Normal speed is put
    // back by hand so that anything still pending from the second entry can come due.
    core::Time::setTimeScale(1.0f);
    runScaled(1.5f);
    EXPECT_EQ(fails(), 1) << "the second entry's fail finds the zone spent";
}

TEST_F(TriggerZones, TheCharacterWalkingIntoTheQuarryDropIsLeftAlone) {
    ASSERT_TRUE(tap("GetOutButton"));
    walkTo(quarry->transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
    // Longer than the delay seen with the car, so a late fail would show up here.
    runFor(2.0);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FALSE(levelFailPanel->activeSelf());
    EXPECT_EQ(fails(), 0);
}

TEST_F(TriggerZones, OnlyTheCarInAnEndZoneCountsAndAZoneWithoutManagerSaysSo) {
    struct Case {
        const char* zoneTag;
        bool byCar;
        bool withManager;
    };
    // Each case spoils one condition: the character in place of the car, another zone tag, then no
    // manager. The case without a manager must stay last, because the log keeps its error and a
    // later case would still find it.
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
    Obstacles& fatal = *quarry;
    GameConstants::buttonClicked = true;
    fatal.revivalPanelOFF();
    EXPECT_FALSE(levelFailPanel->activeSelf());
    GameConstants::buttonClicked = false;
    fatal.revivalPanelOFF();
    // Three calls in all, the first held back by the flag, must leave a single event. No frame
    // passes between them, so the panel appears within a call and without the delay of a drive
    // into the zone.
    fatal.LevelFail();
    EXPECT_TRUE(levelFailPanel->activeSelf());
    EXPECT_EQ(fails(), 1);
}

TEST_F(TriggerZones, TheCarLeavingTheSpeedGateRestoresNormalSpeedWhateverSlowedIt) {
    // Two different slow speeds show that leaving sets the scale to 1 and does not merely undo one
    // particular slow motion.
    for (float slowMotion : {0.3f, 0.4f}) {
        core::Time::setTimeScale(slowMotion);
        gate->OnTriggerExit(*humanCollider);
        EXPECT_FLOAT_EQ(core::Time::timeScale(), slowMotion) << "the character does not count";
        carTo(*gate, true);
        EXPECT_FLOAT_EQ(core::Time::timeScale(), slowMotion) << "entering only logs";
        carTo(*gate, false);
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    }
    const auto lines = log.lines();
    // Two passes of the loop with one entry each make two lines; the frames the car spends inside
    // the zone add none.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.text == "1"; }), 2)
        << "each entry of the car logs a bare 1";
}

TEST_F(TriggerZones, ThePopupRoutineShowsThePopupForASecondOfSlowGameTime) {
    pickcheckpoint& normal = *gate;
    core::GameObject& popup = *normal.Accept_Popup;
    // No step follows before the checks, so the routine must show the popup and slow the game
    // before its first wait.
    normal.StartCoroutine(normal.wait_popup());
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.1f);
    // 9.5 real seconds at a scale of 0.1 are 0.95 s of game time, just short of the popup's
    // second; the next real second carries it past.
    runFor(9.5);
    EXPECT_TRUE(popup.activeSelf()) << "a second of game time is ten of real time";
    runFor(1.0);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
}

TEST_F(TriggerZones, TheShopSignSwapsWhileTheCharacterStandsAtTheDoorAndForItsOwnColliderAlone) {
    ASSERT_TRUE(tap("GetOutButton"));
    core::GameObject& outside = *shopDoor->object1;
    core::GameObject& inside = *shopDoor->object2;
    auto& body = *shopDoor->GetComponent<physics::Rigidbody>();
    EXPECT_EQ(shopDoor->player.get(), human);
    EXPECT_TRUE(outside.activeSelf());
    EXPECT_FALSE(inside.activeSelf());

    // A collider on a child of the character tells an exact match apart from one that accepts
    // anything belonging to the character.
    core::GameObject& child = make("Character Hand");
    child.transform().SetParent(&human->transform(), false);
    auto& childCollider = child.AddComponent<physics::BoxCollider>();
    for (physics::Collider* other : {carCollider, static_cast<physics::Collider*>(&childCollider)}) {
        shopDoor->OnTriggerEnter(*other);
        EXPECT_TRUE(outside.activeSelf()) << other->gameObject().name;
    }
    // The sign is moved off its place so that the zero position checked below can only come from
    // the zone resetting it. The same is done again before the character leaves.
    outside.transform().setLocalPosition({4.0f, 0.0f, 0.0f});
    walkTo(shopDoor->transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(outside.activeSelf());
    EXPECT_TRUE(inside.activeSelf());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(outside.transform().localPosition(), glm::vec3(0.0f));

    outside.transform().setLocalPosition({4.0f, 0.0f, 0.0f});
    walkTo(shopDoor->transform().position() + glm::vec3(0.0f, 0.0f, 20.0f));
    EXPECT_TRUE(outside.activeSelf());
    EXPECT_FALSE(inside.activeSelf());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(outside.transform().localPosition(), glm::vec3(0.0f));
    // The body is no longer kinematic at this point, so physics could carry the zone away; a
    // second of frames shows that it does not.
    const glm::vec3 zoneAt = shopDoor->transform().position();
    runFor(1.0);
    EXPECT_EQ(shopDoor->transform().position(), zoneAt) << "the zone stays put once the character has left";
}

// The speed display of the driving controls; the car's controller is held still so the test sets its
// readouts.
class SpeedDisplay : public TriggerZones {
protected:
    void SetUp() override {
        TriggerZones::SetUp();
        controller = car->GetComponent<packages::CarController>();
        // A running controller could overwrite the speed and gear that drive() sets.
        controller->setEnabled(false);
        meter = object("Speedometer").GetComponent<SpeedOMeter>();
        // The dash is a text no readout produces, so a number seen later must have been written by
        // the meter.
        meter->speedText->text = "-";
        meter->gearText->text = "-";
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
    // Halves such as 2.5 and 180.5 are exact in a float, so they are true ties: 2.5 gives 2, 3.5
    // gives 4 and 180.5 gives 180. Rounding halves up would give 3 and 181.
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

    // The car is the player again, so only the cleared flag can be what holds the display at 42
    // and 2.
    gpm->player = car;
    GameConstants::speedMeterCheck = false;
    drive(11.0f, 1);
    EXPECT_EQ(speed(), "42");
    EXPECT_EQ(gear(), "2");

    GameConstants::speedMeterCheck = true;
    // Only the speed is held back for a value that is not a number; the gear still moves on to 4.
    drive(std::numeric_limits<float>::quiet_NaN(), 4);
    EXPECT_EQ(speed(), "42");
    EXPECT_EQ(gear(), "4");
}

} // namespace
} // namespace tv
