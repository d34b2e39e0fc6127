#include "platform/packages/traffic/TrafficSystem.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/packages/traffic/TrafficCar.h"
#include "platform/packages/traffic/TrafficCarPrefab.h"
#include "platform/packages/traffic/TrafficStartup.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace tv::packages {
namespace {

// A holder object with the traffic simulation and its cars, a long straight lane along the world z axis
// (x = 0) and a player object to keep the traffic around.
class Traffic : public test::EngineFixture {
protected:
    static constexpr int kCars = 8;
    static constexpr float kLaneHalfLength = 1000.0f;

    core::GameObject& holder = make("TrafficHolder");
    core::GameObject& player = make("Player");
    TrafficSystem& traffic = holder.AddComponent<TrafficSystem>();
    TrafficStartup& startup = holder.AddComponent<TrafficStartup>();
    std::vector<TrafficCar*> cars;

    void SetUp() override {
        traffic.lanes.push_back({{{0, 0, -kLaneHalfLength}, {0, 0, kLaneHalfLength}}, false, 72.0f});
        for (int i = 0; i < kCars; ++i) {
            core::GameObject& car = make("Traffic " + std::to_string(i));
            car.transform().SetParent(&holder.transform(), false);
            cars.push_back(&TrafficCarPrefab{{1.8f, 1.4f, 4.2f}, 0.2f, 11 + i}.Build(car));
        }
        startup.player = &player.transform();
    }

    std::vector<TrafficCar*> shown() const {
        std::vector<TrafficCar*> out;
        for (TrafficCar* car : cars) {
            if (car->gameObject().activeSelf()) {
                out.push_back(car);
            }
        }
        return out;
    }

    float farthestShown(glm::vec3 from) const {
        float farthest = 0.0f;
        for (const TrafficCar* car : shown()) {
            farthest = std::max(farthest, glm::distance(car->transform().position(), from));
        }
        return farthest;
    }
};

TEST_F(Traffic, KeepsItsCarsOnTheLaneWithinReachOfAMovingPlayerAndRecyclesTheOnesLeftBehind) {
    step();
    ASSERT_EQ(traffic.reference(), &player.transform()); // the start-up handed the player over
    const int shownAtStart = static_cast<int>(shown().size());
    ASSERT_GE(shownAtStart, kCars / 2);

    // The player drives up the lane at 50 m/s for 20 s, 1 km: it overtakes every car, and each falls out
    // of reach behind it at least once.
    const float margin = 2.0f; // a step's travel of the player and a car
    for (int frame = 0; frame < 20 * 60; ++frame) {
        player.transform().Translate({0, 0, 50.0f * kFrame}, core::Space::World);
        step();
        ASSERT_LE(farthestShown(player.transform().position()), traffic.radius + margin) << "frame " << frame;
    }
    EXPECT_GE(traffic.recycledCount(), shownAtStart);
    for (const TrafficCar* car : shown()) {
        const glm::vec3 at = car->transform().position();
        EXPECT_NEAR(at.x, 0.0f, 1e-3f);
        EXPECT_NEAR(at.y, 0.0f, 1e-3f);
        EXPECT_GT(glm::dot(car->transform().forward(), glm::vec3(0, 0, 1)), 0.999f); // faces up the lane
    }
}

TEST_F(Traffic, CarsCruiseAtTheLaneSpeedAndStopShortOfThePlayerStandingInTheLane) {
    traffic.radius = 400.0f;
    step();
    player.transform().setPosition({0, 0, 300}); // ahead of every car placed around the origin...
    startup.player = nullptr;                    // ...but not yet what the traffic follows
    runFor(5.0);
    const TrafficCar* leader = nullptr;
    for (const TrafficCar* car : shown()) {
        if (leader == nullptr || car->distanceAlongLane() > leader->distanceAlongLane()) {
            leader = car;
        }
    }
    ASSERT_NE(leader, nullptr);
    EXPECT_NEAR(leader->currentSpeed(), 20.0f, 1e-3f); // 72 km/h with nothing ahead

    traffic.SetCamera(&player.transform());
    runFor(30.0);
    for (const TrafficCar* car : shown()) {
        const float behind = 300.0f - car->transform().position().z;
        if (behind > 0.0f) {
            EXPECT_GE(behind, traffic.followGap * 0.5f) << car->gameObject().name;
        }
    }
}

TEST_F(Traffic, ReTargetingMovesTheTrafficToTheNewPlayer) {
    traffic.lanes.push_back({{{5000, 0, 0}, {5200, 0, 0}, {5200, 0, 200}, {5000, 0, 200}}, true, 50.0f});
    traffic.RebuildLanes();
    step(10);
    core::GameObject& car = make("Driven car");
    car.transform().setPosition({5100, 0, 100});

    startup.player = &car.transform();
    startup.NewCar();
    step(2);
    EXPECT_EQ(traffic.reference(), &car.transform());
    ASSERT_FALSE(shown().empty());
    EXPECT_LE(farthestShown(car.transform().position()), traffic.radius);
    for (const TrafficCar* shownCar : shown()) {
        EXPECT_EQ(shownCar->lane(), 1);
    }
}

TEST_F(Traffic, ACarTakenOutOfTheTrafficComesBackElsewhereAndMarkersNumberTheCars) {
    core::GameObject& unmarked = make("Unmarked");
    unmarked.transform().SetParent(&holder.transform(), false);
    TrafficCar& plain = unmarked.AddComponent<TrafficCar>();
    step(30);
    EXPECT_EQ(cars[3]->GetComponent<VehicleMarker>()->carNumber, 14);
    ASSERT_NE(plain.GetComponent<VehicleMarker>(), nullptr);
    EXPECT_EQ(plain.GetComponent<VehicleMarker>()->carNumber, kCars + 1); // its place among the cars

    // The player takes car 0 out of the traffic (getting into it hides it); the traffic places it anew.
    const glm::vec3 takenAt = cars[0]->transform().position();
    cars[0]->gameObject().SetActive(false);
    step(2);
    EXPECT_TRUE(cars[0]->gameObject().activeSelf());
    EXPECT_GT(glm::distance(cars[0]->transform().position(), takenAt), 1.0f);
}

// Joins another car to the traffic when its own car is shown again, as a convoy spawner in game code might.
class JoinOnShow : public core::Behaviour {
public:
    TrafficSystem* system = nullptr;
    TrafficCar* extra = nullptr;
    void OnEnable() override {
        if (system != nullptr && extra != nullptr) {
            system->Register(*std::exchange(extra, nullptr));
        }
    }
};

TEST_F(Traffic, ACarRegisteredWhileTheTrafficPlacesItsCarsIsHandledInTheSamePass) {
    step(30);
    core::GameObject& extraObject = make("Extra");
    TrafficCar& extra = TrafficCarPrefab{}.Build(extraObject);
    auto& joiner = cars[0]->gameObject().AddComponent<JoinOnShow>();
    joiner.system = &traffic;
    joiner.extra = &extra;
    cars[0]->gameObject().SetActive(false);

    // Placing car 0 again shows it, and its behaviour grows the list of cars in the middle of the pass.
    for (int frame = 0; frame < 600 && traffic.cars().size() == kCars; ++frame) {
        step();
    }
    ASSERT_EQ(traffic.cars().size(), static_cast<std::size_t>(kCars + 1));
    // The pass reached the newcomer: it is on a lane, or hidden until a place is free.
    EXPECT_TRUE(extra.placed() || !extraObject.activeSelf());
}

TEST_F(Traffic, WithoutAPlayerOrALaneInReachTheCarsWaitHidden) {
    startup.player = nullptr;
    step(5);
    EXPECT_TRUE(shown().empty());

    player.transform().setPosition({3000, 0, 0}); // a kilometre and more from the lane
    traffic.SetCamera(&player.transform());
    step(5);
    EXPECT_TRUE(shown().empty());

    player.transform().setPosition({100, 0, 0});
    step(2);
    EXPECT_FALSE(shown().empty());
}

TEST_F(Traffic, StandsStillWhileTheGameIsPausedAndRepeatsWithTheSameSeed) {
    step(10);
    std::vector<glm::vec3> before;
    for (const TrafficCar* car : cars) {
        before.push_back(car->transform().position());
    }
    core::Time::setTimeScale(0.0f);
    step(60);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(cars[i]->transform().position(), before[i]);
    }
    core::Time::setTimeScale(1.0f);

    // A second engine with the same set-up places and drives the same way.
    std::vector<glm::vec3> first;
    for (const TrafficCar* car : cars) {
        first.push_back(car->transform().position());
    }
    core::Engine other{1};
    core::GameObject& otherHolder = other.CreateObject("TrafficHolder");
    core::GameObject& otherPlayer = other.CreateObject("Player");
    auto& otherTraffic = otherHolder.AddComponent<TrafficSystem>();
    otherTraffic.lanes = traffic.lanes;
    std::vector<TrafficCar*> otherCars;
    for (int i = 0; i < kCars; ++i) {
        core::GameObject& car = other.CreateObject("Traffic " + std::to_string(i));
        car.transform().SetParent(&otherHolder.transform(), false);
        otherCars.push_back(&TrafficCarPrefab{}.Build(car));
    }
    otherTraffic.SetCamera(&otherPlayer.transform());
    for (int i = 0; i < 10 + 60; ++i) {
        other.Step(i < 10 ? kFrame : 0.0f);
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(otherCars[i]->transform().position(), first[i]);
    }
}

} // namespace
} // namespace tv::packages
