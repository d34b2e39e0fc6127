/*
 * Moves cars by hand along the fixture's waypoint loop and checks what the path follower makes of
 * it: lap counts and times, wrong-way and braking signals, put-backs and autopilot steering. A
 * position set by a test takes effect in the next step, so placing and stepping go in pairs. The
 * follower keeps the current node, the next node and the last node reached in order, which it uses
 * for laps and put-backs. Nodes are indexed from 0 but named from 1, so nodes[1] is node "2". The
 * car shares the race display and the hub with the fixture, so some tests reset or change those
 * between steps.
 */
#include "racingkit/RaceFixture.h"

#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"

#include <cmath>

namespace tv {
namespace {

class RaceProgress : public test::RaceFixture {
protected:
    // Drives an autopilot car round the chain by putting it on each node it aims at, one node a frame, then
    // runs the frame that counts what the last node brought.
    void driveTo(AIVehicle& follower, int nodesAhead) {
        for (int i = 0; i < nodesAhead; ++i) {
            // The next node is read again on each pass because the step before has moved it on by
            // one.
            place(follower, follower.nextNode->position());
            step();
        }
        // Reaching the finish and counting the lap take two frames, so a lap time includes this
        // extra one.
        step();
    }
};

TEST_F(RaceProgress, TheChainIsClosedAndEveryNodeFacesItsNext) {
    for (int i = 0; i < kNodes; ++i) {
        EXPECT_EQ(nodes[static_cast<std::size_t>(i)]->gameObject().name, std::to_string(i + 1));
        const core::Transform* next = node(i).nextNode.get();
        // The modulo closes the loop: after node 16 comes node 1. The assertion also guards the
        // use of `next` below.
        ASSERT_EQ(next, nodes[static_cast<std::size_t>((i + 1) % kNodes)]);
        EXPECT_EQ(next->GetComponent<AINode>()->previousNode.get(), nodes[static_cast<std::size_t>(i)]);
        const glm::vec3 towards =
            glm::normalize(next->position() - nodes[static_cast<std::size_t>(i)]->position());
        EXPECT_NEAR(glm::dot(nodes[static_cast<std::size_t>(i)]->forward(), towards), 1.0f, 1e-5f);
    }
}

TEST_F(RaceProgress, AnAutopilotLapCountsAtTheFinishAndTheBestTimeKeepsTheFastest) {
    AIVehicle& follower = car({0, 0.5f, 10}, VehicleMode::AICar, 1);
    step();
    // Set after the first step, so that frame is not part of the lap time.
    ui->gameStarted = true;
    step(30);
    // The car has already taken node 2, so 15 nodes bring it over 3 to 16 and on to node 1, the
    // finish.
    driveTo(follower, kNodes - 1);
    EXPECT_EQ(follower.currentLap, 1);
    EXPECT_TRUE(ui->gameFinished);
    EXPECT_FLOAT_EQ(follower.playerCurrentTime, 0.0f);
    const float slow = follower.playerBestTime;
    // 30 frames of waiting, 15 nodes and the counting frame make 46.
    EXPECT_NEAR(slow, (30 + kNodes) * kFrame, 1e-4f);

    driveTo(follower, kNodes);
    EXPECT_EQ(follower.currentLap, 2);
    // A full round of 16 nodes plus the counting frame is 17 frames, faster than 46, so it
    // replaces the best time.
    EXPECT_NEAR(follower.playerBestTime, (kNodes + 1) * kFrame, 1e-4f);

    // Makes the third lap 60 + 17 = 77 frames: it becomes the last time but leaves the best at 17.
    step(60);
    driveTo(follower, kNodes);
    EXPECT_EQ(follower.currentLap, 3);
    EXPECT_NEAR(follower.playerBestTime, (kNodes + 1) * kFrame, 1e-4f);
    EXPECT_NEAR(follower.playerLastTime, (60 + kNodes + 1) * kFrame, 1e-4f);
}

TEST_F(RaceProgress, ACarStartingOnTheFinishCountsALapInItsFirstFrame) {
    // Node 1 is both the finish and this car's last node in order from the start, so no driving is
    // needed for the lap.
    AIVehicle& follower = car({0, 0.5f, 0}, VehicleMode::AICar, 0);
    step();
    EXPECT_EQ(follower.currentLap, 1);
    EXPECT_TRUE(ui->gameFinished);
}

TEST_F(RaceProgress, UnsetFinishAndUnsetLastNodeNeverCountALap) {
    hub->firstAINode = nullptr;
    AIVehicle& follower = car({0, 0.5f, 5}, VehicleMode::AICar, 1);
    // The finish and the last node are now both unset, and two empty references must not pass for
    // a car at the finish.
    follower.wrongNode = nullptr;
    step(10);
    EXPECT_EQ(follower.currentLap, 0);
    EXPECT_FALSE(ui->gameFinished);
}

TEST_F(RaceProgress, BackingOverTheLineRightAfterALapDoesNotCountItAgain) {
    // Moves the finish to node 2, so that node 1 lies behind the line for the car to back onto.
    hub->firstAINode = nodes[1];
    hub->startPoint = nodes[1];
    AIVehicle& follower = car({0, 0.5f, 1}, VehicleMode::Player, 0);
    step();
    place(follower, {0, 0.5f, 11}); // over node 2, the finish: the lap, counted the frame after
    step(2);
    ASSERT_EQ(follower.currentLap, 1);
    // The first lap ends the race and hands every car to its autopilot; keep the player driving, as in a
    // race that runs on, to see the latch alone.
    ui->gameFinished = false;
    follower.GetComponent<VehicleControl>()->vehicleMode = VehicleMode::Player;
    place(follower, {0, 0.5f, 9}); // back behind the line
    step();
    ASSERT_EQ(nameOf(follower.currentNode), "1");
    place(follower, {0, 0.5f, 11}); // and over it again
    // One frame more than the first lap needed, so a second count would have shown by now.
    step(3);
    EXPECT_EQ(follower.currentLap, 1);
    // Once the car has reached the node after the finish, the next crossing is a lap again.
    place(follower, {0, 0.5f, 21});
    step(2);
    EXPECT_EQ(nameOf(follower.wrongNode), "3");
    EXPECT_EQ(follower.currentLap, 1);
}

TEST_F(RaceProgress, WrongWayOnlyBeyond120DegreesAndNeverAfterTheFinish) {
    AIVehicle& follower = car({0, 0.5f, 5}, VehicleMode::AICar, 1);
    step();
    struct Case {
        float yaw;
        bool wrongWay;
    };
    // Node 2 faces +z (yaw 0).
    for (const Case c :
         {Case{0, false}, Case{110, false}, Case{-115, false}, Case{130, true}, Case{180, true}}) {
        // The angle counts in both directions: -115 is the same heading as 245 and is still only
        // 115 away from the node's.
        follower.transform().setEulerAngles({0, c.yaw, 0});
        step();
        EXPECT_EQ(ui->carWrongWay, c.wrongWay) << "yaw " << c.yaw;
    }
    // The car still faces 180 degrees from the last case, so only the end of the race can clear
    // the warning.
    ui->gameFinished = true;
    step();
    EXPECT_FALSE(ui->carWrongWay);
}

TEST_F(RaceProgress, FiveNodesBackwardsPutsThePlayerBackOnItsLastNodeInOrder) {
    AIVehicle& follower = car({0, 0.5f, 30}, VehicleMode::Player, 3);
    step();
    place(follower, {0, 0.5f, 41}); // over node 5, in order
    step();
    ASSERT_EQ(nameOf(follower.wrongNode), "5");
    // Back behind nodes 5, 4, 3 and 2: each takes the current node one back.
    for (const float z : {39.0f, 29.0f, 19.0f, 9.0f}) {
        place(follower, {0, 0.5f, z});
        step();
        EXPECT_EQ(follower.transform().position().z, z) << "put back too early";
    }
    EXPECT_EQ(nameOf(follower.currentNode), "1");
    place(follower, {0, 0.5f, -1}); // the fifth, behind node 1
    step();
    // Back on node 5, the last one reached in order, and one unit above it: (0, 1.5, 40).
    EXPECT_EQ(follower.transform().position(), nodes[4]->position() + glm::vec3(0, 1, 0));
    EXPECT_EQ(nameOf(follower.currentNode), "5");
    // The counter starts again from nothing.
    for (const float z : {39.0f, 29.0f, 19.0f, 9.0f}) {
        place(follower, {0, 0.5f, z});
        step();
    }
    // Four more nodes backwards leave the car where it was placed, so the put-back has cleared the
    // count.
    EXPECT_EQ(follower.transform().position().z, 9.0f);
}

TEST_F(RaceProgress, ACarTooFarFromItsNextNodeIsPutBackInTheSameFrame) {
    for (const VehicleMode mode : {VehicleMode::AICar, VehicleMode::Player}) {
        AIVehicle& follower = car({0, 0.5f, 10}, mode, 1);
        step();
        // Halfway between nodes 2 and 3 and 30 to the side: about 30.4 from either, so both modes
        // are equally far out whichever node they aim at.
        place(follower, {30, 0.5f, 15});
        step();
        EXPECT_EQ(follower.transform().position(), nodes[1]->position() + glm::vec3(0, 1, 0));
        // Removed so that the second mode runs with its own car alone.
        core::Destroy(&follower.gameObject());
    }
}

TEST_F(RaceProgress, ThePutBackCarRestsOnItsNodeWithItsBodyAsleep) {
    AIVehicle& follower = car({0, 0.5f, 10}, VehicleMode::AICar, 1);
    auto& body = follower.gameObject().AddComponent<physics::Rigidbody>();
    follower.gameObject().AddComponent<physics::BoxCollider>();
    body.setVelocity({0, 0, 30});
    step();
    place(follower, {30, 0.5f, 15});
    step();
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value; 0.9999 allows
    // a difference of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(follower.transform().rotation(), nodes[1]->rotation())), 0.9999f);
}

TEST_F(RaceProgress, WithoutALastNodeInOrderAStrayCarStaysWhereItIs) {
    AIVehicle& follower = car({0, 0.5f, 10}, VehicleMode::AICar, 1);
    follower.wrongNode = nullptr;
    step();
    place(follower, {30, 0.5f, 15});
    step();
    // There is no node to return to, so the car keeps its position even though it is out of range.
    EXPECT_EQ(follower.transform().position(), glm::vec3(30, 0.5f, 15));
}

TEST_F(RaceProgress, ANodeWithoutAPreviousOneIsNeverLeftBackwards) {
    node(1).previousNode = nullptr;
    AIVehicle& follower = car({0, 0.5f, 11}, VehicleMode::Player, 1);
    step();
    // Behind node 2, which would normally make node 1 current, but the link back is missing and
    // the car keeps node 2.
    place(follower, {0, 0.5f, 9});
    step();
    EXPECT_EQ(nameOf(follower.currentNode), "2");
}

TEST_F(RaceProgress, TheAutopilotTakesANodeWithinReachOneAFrameButNeverANodeThatLeadsToItself) {
    AIVehicle& follower = car({0, 0.5f, 6}, VehicleMode::AICar, 1);
    step();
    EXPECT_EQ(nameOf(follower.nextNode), "3");
    // 4 short of node 3, which is close enough: the autopilot takes a node before it is right on
    // top of it.
    place(follower, {0, 0.5f, 16});
    step();
    EXPECT_EQ(nameOf(follower.currentNode), "3");
    EXPECT_EQ(nameOf(follower.nextNode), "4");

    // Node 4 now leads to itself. The car arrives, all three references settle on node 4, and
    // further frames leave them there.
    node(3).nextNode = nodes[3];
    place(follower, nodes[3]->position());
    step(3);
    EXPECT_EQ(nameOf(follower.currentNode), "4");
    EXPECT_EQ(nameOf(follower.nextNode), "4");
    EXPECT_EQ(nameOf(follower.wrongNode), "4");
}

TEST_F(RaceProgress, ABrakingNodeSlowsAFastSteeringCarOnly) {
    // Node 2 is the one the car takes in the first frame of each case, so its setting applies in
    // the second.
    node(1).nodeSetting.brakeing = true;
    struct Case {
        float steer;
        float speed;
        float accel;
        bool warning;
    };
    // Braking needs both steering and speed: no steering at 90 or steering at 60 keeps the normal
    // 0.2. Otherwise the acceleration is minus the size of the steering, so -0.3 at 71 gives -0.3
    // and not +0.3.
    for (const Case c : {Case{0.0f, 90.0f, 0.2f, false}, Case{0.5f, 60.0f, 0.2f, false},
                         Case{0.5f, 90.0f, -0.5f, true}, Case{-0.3f, 71.0f, -0.3f, true}}) {
        AIVehicle& follower = car({0, 0.5f, 6}, VehicleMode::AICar, 1);
        step();
        follower.AISteer = c.steer;
        follower.steerSpeed = 0.0f; // hold the steering where the case puts it
        follower.GetComponent<VehicleControl>()->speed = c.speed;
        step();
        EXPECT_FLOAT_EQ(follower.AIAccel, c.accel) << c.steer << " at " << c.speed;
        EXPECT_EQ(ui->carBrakeWarning, c.warning) << c.steer << " at " << c.speed;
        core::Destroy(&follower.gameObject());
        step(0);
    }
}

TEST_F(RaceProgress, TheAutopilotSteersTowardTheNextNodeAQuarterOfTheWayAFrame) {
    AIVehicle& follower = car({0, 0.5f, 6}, VehicleMode::AICar, 1);
    step();
    // Node 3 straight ahead: no steering.
    EXPECT_FLOAT_EQ(follower.AISteer, 0.0f);
    follower.transform().setEulerAngles({0, -45, 0});
    step();
    // 45 degrees to the right of the car: 45 / 60 of full steering, eased by SmoothStep at 1/3.
    const float u = 3.0f / 9.0f - 2.0f / 27.0f;
    EXPECT_NEAR(follower.AISteer, 0.75f * u, 1e-3f);
}

} // namespace
} // namespace tv
