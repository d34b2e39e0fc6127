// One physics step of 10, 30, 100 and 300 cars (and on the plane 1,000 and 3,000) on four wheels each,
// circling on flat ground, timed in the same iterations as three Bullet worlds on the same ground:
//  - ours: our layer (components, transform sync, our wheel model, contact tracking);
//  - bullet_vehicle: the same bodies driven by Bullet's own ray-cast vehicle;
//  - floor: the same bodies alone, floating at ride height with no vehicles (what any wheel model adds to);
//  - floor_rays: the floor plus Bullet's own ray per wheel, cast as a vehicle casts them.
// The ground is a plane (Bullet's plane, whose ray test is exact; our ground is a box whose top is that
// plane, also tested exactly) or a box in both worlds (where Bullet's convex ray test is iterative, slower
// and misses some wheels). Beside the times: the share of wheels on the ground and the mean speed, so a world
// driving different physics shows. Also whole engine frames of our world as simulated seconds per wall
// second.
#include "platform/core/engine/Engine.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/physics/world/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace tv;

constexpr float kStep = 0.02f;
constexpr float kSpacing = 40.0f;
constexpr float kMass = 1200.0f;
constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.25f;
constexpr float kMotorTorque = 100.0f;
constexpr float kSteerDegrees = 10.0f;
constexpr float kDrag = 0.1f;
// The ground reaches this far from the origin each way, at least, and past the far corner of the cars' grid.
constexpr float kGroundHalf = 1000.0f;
// Where the shell's origin rests on its springs, for the floor's floating bodies.
constexpr float kRideHeight = 0.45f;
const btVector3 kShellHalf(0.9f, 0.25f, 2.0f);
const btVector3 kShellCentre(0.0f, 0.35f, 0.0f);
const std::array<btVector3, 4> kWheelTops{btVector3(-0.8f, 0.0f, 1.3f), btVector3(0.8f, 0.0f, 1.3f),
                                          btVector3(-0.8f, 0.0f, -1.3f), btVector3(0.8f, 0.0f, -1.3f)};

enum class Ground { Plane, Box };

// A square grid, 40 m apart: the circles the cars drive (about 15 m across) never meet.
glm::vec3 Place(int car, int cars, float height) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cars))));
    return {kSpacing * static_cast<float>(car % columns), height,
            kSpacing * static_cast<float>(car / columns)};
}

float GroundHalf(int cars) {
    const glm::vec3 farthest = Place(cars - 1, cars, 0.0f);
    return std::max(kGroundHalf, std::max(farthest.x, farthest.z) + kSpacing);
}

// The world through our layer; its ground is a box in both cases, tested exactly by our rays.
struct OurWorld {
    core::Engine engine{1};
    std::vector<physics::Rigidbody*> bodies;
    std::vector<physics::WheelCollider*> wheels;

    explicit OurWorld(int cars) {
        core::Engine::BuildScope scope(engine);
        core::GameObject& ground = engine.CreateObject("Ground");
        const float half = GroundHalf(cars);
        ground.AddComponent<physics::BoxCollider>().setSize({2 * half, 1.0f, 2 * half});
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        for (int car = 0; car < cars; ++car) {
            core::GameObject& root = engine.CreateObject("Car");
            root.transform().setPosition(Place(car, cars, 0.5f));
            auto& shell = root.AddComponent<physics::BoxCollider>();
            shell.setSize({2.0f * kShellHalf.x(), 2.0f * kShellHalf.y(), 2.0f * kShellHalf.z()});
            shell.setCenter({kShellCentre.x(), kShellCentre.y(), kShellCentre.z()});
            auto& body = root.AddComponent<physics::Rigidbody>();
            body.setMass(kMass);
            body.setDrag(kDrag);
            bodies.push_back(&body);
            for (std::size_t i = 0; i < kWheelTops.size(); ++i) {
                core::GameObject& wheel = engine.CreateObject("Wheel");
                wheel.transform().SetParent(&root.transform(), false);
                wheel.transform().setLocalPosition({kWheelTops[i].x(), kWheelTops[i].y(), kWheelTops[i].z()});
                auto& collider = wheel.AddComponent<physics::WheelCollider>();
                collider.radius = kRadius;
                collider.suspensionDistance = kTravel;
                collider.motorTorque = kMotorTorque;
                collider.steerAngle = i < 2 ? kSteerDegrees : 0.0f;
                wheels.push_back(&collider);
            }
        }
    }
    physics::PhysicsWorld& physics() { return engine.system<physics::PhysicsWorld>(); }
    void step() { physics().FixedStep(kStep); }
    int wheelsOnGround() const {
        int on = 0;
        for (const physics::WheelCollider* wheel : wheels) {
            on += wheel->isGrounded() ? 1 : 0;
        }
        return on;
    }
    double meanSpeed() const {
        double sum = 0.0;
        for (const physics::Rigidbody* body : bodies) {
            sum += static_cast<double>(glm::length(body->velocity()));
        }
        return bodies.empty() ? 0.0 : sum / static_cast<double>(bodies.size());
    }
};

// The same ground and car bodies in a bare Bullet world: driven by Bullet's vehicle, or floating as the
// floor, with or without the floor's rays.
struct BulletWorld {
    enum class Mode { Vehicles, Floor, FloorAndRays };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
    std::unique_ptr<btCollisionShape> groundShape;
    // Bullet's vehicle only stands on rigid bodies, so the ground is a static one.
    std::unique_ptr<btRigidBody> ground;
    btBoxShape shellShape{kShellHalf};
    std::vector<std::unique_ptr<btCompoundShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
    Mode mode;
    int raysOnGround = 0;

    BulletWorld(Ground kind, int cars, Mode how) : mode(how) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        btTransform groundPose = btTransform::getIdentity();
        if (kind == Ground::Plane) {
            groundShape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
        } else {
            groundShape = std::make_unique<btBoxShape>(btVector3(GroundHalf(cars), 0.5f, GroundHalf(cars)));
            groundPose.setOrigin(btVector3(0.0f, -0.5f, 0.0f));
        }
        ground = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, groundShape.get()));
        ground->setWorldTransform(groundPose);
        world.addRigidBody(ground.get());
        for (int car = 0; car < cars; ++car) {
            addCar(Place(car, cars, how == Mode::Vehicles ? 0.5f : kRideHeight));
        }
    }
    ~BulletWorld() {
        for (auto& vehicle : vehicles) {
            world.removeVehicle(vehicle.get());
        }
        for (auto& body : bodies) {
            world.removeRigidBody(body.get());
        }
        world.removeRigidBody(ground.get());
    }
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void addCar(glm::vec3 at) {
        auto shape = std::make_unique<btCompoundShape>();
        shape->addChildShape(btTransform(btQuaternion::getIdentity(), kShellCentre), &shellShape);
        btVector3 inertia;
        shape->calculateLocalInertia(kMass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, shape.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        body->setActivationState(DISABLE_DEACTIVATION);
        body->setDamping(1.0f - std::pow(1.0f + kStep * kDrag, -1.0f / kStep), 0.05f);
        world.addRigidBody(body.get());
        if (mode == Mode::Vehicles) {
            addVehicle(*body);
        } else {
            body->setGravity(btVector3(0, 0, 0)); // floats where the springs would hold it
        }
        shapes.push_back(std::move(shape));
        bodies.push_back(std::move(body));
    }

    void addVehicle(btRigidBody& body) {
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 25.0f;
        tuning.m_suspensionDamping = 3.0f;
        tuning.m_suspensionCompression = 2.0f;
        tuning.m_frictionSlip = 1.2f;
        tuning.m_maxSuspensionTravelCm = 100.0f * kTravel;
        auto vehicle = std::make_unique<btRaycastVehicle>(tuning, &body, &raycaster);
        vehicle->setCoordinateSystem(0, 1, 2);
        for (std::size_t i = 0; i < kWheelTops.size(); ++i) {
            vehicle->addWheel(kWheelTops[i], btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel, kRadius,
                              tuning, i < 2);
        }
        for (int i = 0; i < 4; ++i) {
            vehicle->applyEngineForce(kMotorTorque / kRadius, i);
            vehicle->setSteeringValue(i < 2 ? -kSteerDegrees * 3.14159265f / 180.0f : 0.0f, i);
        }
        world.addVehicle(vehicle.get());
        vehicles.push_back(std::move(vehicle));
    }

    // A vehicle's rays: from each wheel's top straight down, as far as the travel and the radius reach.
    void castRays() {
        raysOnGround = 0;
        for (const auto& body : bodies) {
            const btTransform& pose = body->getCenterOfMassTransform();
            const btVector3 down = pose.getBasis() * btVector3(0, -(kTravel + kRadius), 0);
            for (const btVector3& top : kWheelTops) {
                const btVector3 from = pose * top;
                btCollisionWorld::ClosestRayResultCallback hit(from, from + down);
                world.rayTest(from, from + down, hit);
                raysOnGround += hit.hasHit() ? 1 : 0;
            }
        }
    }

    void step() {
        if (mode == Mode::FloorAndRays) {
            castRays();
        }
        world.stepSimulation(kStep, 0, kStep);
    }
    int wheelsOnGround() const {
        if (mode != Mode::Vehicles) {
            return raysOnGround;
        }
        int on = 0;
        for (const auto& vehicle : vehicles) {
            for (int i = 0; i < vehicle->getNumWheels(); ++i) {
                on += vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
            }
        }
        return on;
    }
    double meanSpeed() const {
        double sum = 0.0;
        for (const auto& body : bodies) {
            sum += static_cast<double>(body->getLinearVelocity().length());
        }
        return bodies.empty() ? 0.0 : sum / static_cast<double>(bodies.size());
    }
};

// Both worlds are driven for two seconds first, so the cars have settled on their springs and are turning.
constexpr int kWarmUpSteps = 100;

using Clock = std::chrono::steady_clock;

double Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// All four steps timed in the same iterations, in an order that turns each iteration, so the ratios come
// out of one run and none of the worlds always runs on caches the one before it warmed.
void PhysicsStepAgainstBullet(benchmark::State& state) {
    const auto kind = static_cast<Ground>(state.range(0));
    const auto cars = static_cast<int>(state.range(1));
    OurWorld ours(cars);
    BulletWorld vehicles(kind, cars, BulletWorld::Mode::Vehicles);
    BulletWorld floor(kind, cars, BulletWorld::Mode::Floor);
    BulletWorld floorRays(kind, cars, BulletWorld::Mode::FloorAndRays);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        ours.engine.Step(kStep);
        vehicles.step();
        floor.step();
        floorRays.step();
    }
    const std::array<std::function<void()>, 4> steps{[&] { ours.step(); }, [&] { vehicles.step(); },
                                                     [&] { floor.step(); }, [&] { floorRays.step(); }};
    std::array<double, 4> seconds{};
    double ourGround = 0.0;
    double bulletGround = 0.0;
    double raysGround = 0.0;
    double ourSpeed = 0.0;
    double bulletSpeed = 0.0;
    std::size_t turn = 0;
    for (auto _ : state) {
        double ourTime = 0.0;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const std::size_t which = (turn + k) % steps.size();
            const double time = Seconds(steps[which]);
            seconds[which] += time;
            ourTime = which == 0 ? time : ourTime;
        }
        ++turn;
        state.SetIterationTime(ourTime);
        ourGround += ours.wheelsOnGround();
        bulletGround += vehicles.wheelsOnGround();
        raysGround += floorRays.wheelsOnGround();
        ourSpeed += ours.meanSpeed();
        bulletSpeed += vehicles.meanSpeed();
    }
    const double steps_ = static_cast<double>(state.iterations());
    const double wheels = 4.0 * cars * steps_;
    state.counters["ours_us"] = seconds[0] * 1e6 / steps_;
    state.counters["bullet_vehicle_us"] = seconds[1] * 1e6 / steps_;
    state.counters["floor_us"] = seconds[2] * 1e6 / steps_;
    state.counters["floor_rays_us"] = seconds[3] * 1e6 / steps_;
    state.counters["ours_over_bullet_vehicle"] = seconds[0] / seconds[1];
    state.counters["ours_over_floor_rays"] = seconds[0] / seconds[3];
    state.counters["ours_on_ground"] = ourGround / wheels;
    state.counters["bullet_vehicle_on_ground"] = bulletGround / wheels;
    state.counters["floor_rays_on_ground"] = raysGround / wheels;
    state.counters["ours_mean_speed_ms"] = ourSpeed / steps_;
    state.counters["bullet_vehicle_mean_speed_ms"] = bulletSpeed / steps_;
}
BENCHMARK(PhysicsStepAgainstBullet)
    ->ArgNames({"box_ground", "cars"})
    ->ArgsProduct({{0, 1}, {10, 30, 100, 300}})
    ->Iterations(1000) // 20 s of driving at every size, so the mean speeds compare
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// Crowds on the plane, for 4 s of driving each.
BENCHMARK(PhysicsStepAgainstBullet)
    ->ArgNames({"box_ground", "cars"})
    ->ArgsProduct({{0}, {1000, 3000}})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Whole engine frames of one fixed step each: how many seconds of this world one second of the machine runs.
void SimulatedSecondsPerWallSecond(benchmark::State& state) {
    OurWorld ours(30);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        ours.engine.Step(kStep);
    }
    for (auto _ : state) {
        ours.engine.Step(kStep);
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(kStep), benchmark::Counter::kIsRate);
}
BENCHMARK(SimulatedSecondsPerWallSecond)->Unit(benchmark::kMicrosecond);

} // namespace
