// One physics step of 30 cars on four wheels each, circling on flat ground: through our layer (components,
// transform sync, our wheel model, contact tracking) against the same bodies stepped by Bullet alone with its
// own ray-cast vehicle; and whole engine frames of that world as simulated seconds per wall second.
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace tv;

constexpr int kCars = 30;
constexpr float kStep = 0.02f;
constexpr float kSpacing = 40.0f;
constexpr float kMass = 1200.0f;
constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.25f;
constexpr float kMotorTorque = 100.0f;
constexpr float kSteerDegrees = 10.0f;
constexpr float kDrag = 0.1f;
const btVector3 kShellHalf(0.9f, 0.25f, 2.0f);
const btVector3 kShellCentre(0.0f, 0.35f, 0.0f);
const std::array<btVector3, 4> kWheelTops{btVector3(-0.8f, 0.0f, 1.3f), btVector3(0.8f, 0.0f, 1.3f),
                                          btVector3(-0.8f, 0.0f, -1.3f), btVector3(0.8f, 0.0f, -1.3f)};

glm::vec3 Place(int car) {
    return {kSpacing * static_cast<float>(car % 6), 0.5f, kSpacing * static_cast<float>(car / 6)};
}

// The world through our layer.
struct OurWorld {
    core::Engine engine{1};

    OurWorld() {
        core::Engine::BuildScope scope(engine);
        core::GameObject& ground = engine.CreateObject("Ground");
        ground.AddComponent<physics::BoxCollider>().setSize({2000.0f, 1.0f, 2000.0f});
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        for (int car = 0; car < kCars; ++car) {
            core::GameObject& root = engine.CreateObject("Car");
            root.transform().setPosition(Place(car));
            auto& shell = root.AddComponent<physics::BoxCollider>();
            shell.setSize({2.0f * kShellHalf.x(), 2.0f * kShellHalf.y(), 2.0f * kShellHalf.z()});
            shell.setCenter({kShellCentre.x(), kShellCentre.y(), kShellCentre.z()});
            auto& body = root.AddComponent<physics::Rigidbody>();
            body.setMass(kMass);
            body.setDrag(kDrag);
            for (std::size_t i = 0; i < kWheelTops.size(); ++i) {
                core::GameObject& wheel = engine.CreateObject("Wheel");
                wheel.transform().SetParent(&root.transform(), false);
                wheel.transform().setLocalPosition({kWheelTops[i].x(), kWheelTops[i].y(), kWheelTops[i].z()});
                auto& collider = wheel.AddComponent<physics::WheelCollider>();
                collider.radius = kRadius;
                collider.suspensionDistance = kTravel;
                collider.motorTorque = kMotorTorque;
                collider.steerAngle = i < 2 ? kSteerDegrees : 0.0f;
            }
        }
    }
    physics::PhysicsWorld& physics() { return engine.system<physics::PhysicsWorld>(); }
};

// The same ground and cars in a bare Bullet world, driven by Bullet's own ray-cast vehicle.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
    btBoxShape groundShape{btVector3(1000.0f, 0.5f, 1000.0f)};
    // Bullet's vehicle only stands on rigid bodies, so the ground is a static one.
    btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &groundShape)};
    btBoxShape shellShape{kShellHalf};
    std::vector<std::unique_ptr<btCompoundShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    BareWorld() {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.5f, 0.0f)));
        world.addRigidBody(&ground);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 25.0f;
        tuning.m_suspensionDamping = 3.0f;
        tuning.m_suspensionCompression = 2.0f;
        tuning.m_frictionSlip = 1.2f;
        tuning.m_maxSuspensionTravelCm = 100.0f * kTravel;
        for (int car = 0; car < kCars; ++car) {
            auto shape = std::make_unique<btCompoundShape>();
            shape->addChildShape(btTransform(btQuaternion::getIdentity(), kShellCentre), &shellShape);
            btVector3 inertia;
            shape->calculateLocalInertia(kMass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, shape.get(), inertia);
            auto body = std::make_unique<btRigidBody>(info);
            const glm::vec3 at = Place(car);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            body->setActivationState(DISABLE_DEACTIVATION);
            body->setDamping(1.0f - std::pow(1.0f + kStep * kDrag, -1.0f / kStep), 0.05f);
            world.addRigidBody(body.get());
            auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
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
            shapes.push_back(std::move(shape));
            bodies.push_back(std::move(body));
            vehicles.push_back(std::move(vehicle));
        }
    }
    ~BareWorld() {
        for (auto& vehicle : vehicles) {
            world.removeVehicle(vehicle.get());
        }
        for (auto& body : bodies) {
            world.removeRigidBody(body.get());
        }
        world.removeRigidBody(&ground);
    }
    void step() { world.stepSimulation(kStep, 0, kStep); }
};

// Both worlds are driven for two seconds first, so the cars have settled on their springs and are turning.
constexpr int kWarmUpSteps = 100;

void OurPhysicsStep(benchmark::State& state) {
    OurWorld ours;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        ours.engine.Step(kStep);
    }
    tv::physics::PhysicsWorld& physics = ours.physics();
    for (auto _ : state) {
        physics.FixedStep(kStep);
    }
}
BENCHMARK(OurPhysicsStep)->Unit(benchmark::kMicrosecond);

void BareBulletStep(benchmark::State& state) {
    BareWorld bare;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        bare.step();
    }
    for (auto _ : state) {
        bare.step();
    }
}
BENCHMARK(BareBulletStep)->Unit(benchmark::kMicrosecond);

// Both steps timed in the same iterations, so the ratio of our step to Bullet's comes out directly.
void OursOverBareBullet(benchmark::State& state) {
    OurWorld ours;
    BareWorld bare;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        ours.engine.Step(kStep);
        bare.step();
    }
    tv::physics::PhysicsWorld& physics = ours.physics();
    using Clock = std::chrono::steady_clock;
    double ourSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        physics.FixedStep(kStep);
        const auto middle = Clock::now();
        bare.step();
        const auto end = Clock::now();
        const double ourTime = std::chrono::duration<double>(middle - start).count();
        const double bareTime = std::chrono::duration<double>(end - middle).count();
        ourSeconds += ourTime;
        bareSeconds += bareTime;
        state.SetIterationTime(ourTime + bareTime);
    }
    state.counters["ours_over_bullet"] = bareSeconds > 0.0 ? ourSeconds / bareSeconds : 0.0;
}
BENCHMARK(OursOverBareBullet)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Whole engine frames of one fixed step each: how many seconds of this world one second of the machine runs.
void SimulatedSecondsPerWallSecond(benchmark::State& state) {
    OurWorld ours;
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
