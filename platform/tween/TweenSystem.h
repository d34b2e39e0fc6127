#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace tv::core {
class Component;
class Engine;
} // namespace tv::core

namespace tv::tween {

class Tween;

// Owns the running tweens of one engine and moves them on once per frame, after Update, timed calls and
// routines. A tween made during a frame starts moving in the next one, so a tween of d seconds reaches its
// end d seconds after it was made.
class TweenSystem final : public core::EngineSystem {
public:
    explicit TweenSystem(core::Engine& engine) : engine_(engine) {}

    TweenHandle Add(std::shared_ptr<Tween> tween);
    // Stops every tween of `target`, completing them first when asked; returns how many there were.
    int Kill(const core::Component& target, bool complete);
    int activeCount() const;

    void AfterUpdate(float deltaTime) override;

private:
    core::Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace tv::tween
