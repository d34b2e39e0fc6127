#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/EngineSystem.h"
#include "platform/physics/world/PhysicsWorld.h"

#include <chrono>

namespace tv::bench {

// Times the physics steps inside an engine's own frames, so a frame's cost can be set beside the physics it
// holds, measured in the very same frames: two systems, made on either side of the engine's PhysicsWorld,
// read the clock as the engine steps them just before and just after it. Make it before anything in the
// engine uses physics.
class PhysicsStopwatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit PhysicsStopwatch(core::Engine& engine) {
        engine.system<Start>();
        engine.system<physics::PhysicsWorld>();
        stop_ = &engine.system<Stop>();
    }

    // Physics time since the last reset, in microseconds, and the steps it covers.
    double micros() const { return stop_->micros; }
    long steps() const { return stop_->steps; }
    void reset() {
        stop_->micros = 0.0;
        stop_->steps = 0;
    }

private:
    struct Start final : core::EngineSystem {
        explicit Start(core::Engine& /*engine*/) {}
        void FixedStep(float /*fixedDeltaTime*/) override { at = Clock::now(); }
        Clock::time_point at;
    };
    struct Stop final : core::EngineSystem {
        explicit Stop(core::Engine& engine) : start(engine.system<Start>()) {}
        void FixedStep(float /*fixedDeltaTime*/) override {
            micros += std::chrono::duration<double, std::micro>(Clock::now() - start.at).count();
            ++steps;
        }
        Start& start;
        double micros = 0.0;
        long steps = 0;
    };

    Stop* stop_ = nullptr;
};

} // namespace tv::bench
