#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv::ui {
class RectTransform;
} // namespace tv::ui

namespace tv::packages {

// The car package's on-screen steering wheel: a drag control (ui::PointerDrag on the same object) that a
// finger or the mouse turns by sliding sideways from where it landed; half the wheel's width turns it to full
// lock. Let go, it springs back to the centre. The window's left and right keys turn it too. The touch
// controls pass its turn on to the car while the control type is the steering wheel.
//
// The wheel is drawn as a flat disc, so a mark on its rim (a child image) shows how far it is turned.
class SteeringWheel : public core::Behaviour {
public:
    // Sideways finger travel, in the wheel's half widths, from the centre to full lock.
    float fullLockDrag = 1.0f;
    // How fast the released wheel comes back, in full locks per second of real time (the wheel answers
    // while the game runs in slow motion).
    float returnSpeed = 4.0f;
    // How far round the rim the mark goes at full lock, in degrees.
    float markTurnDegrees = 120.0f;
    core::Ref<ui::RectTransform> mark;
    // A turn held by the keyboard (-1, 0 or 1), which the wheel follows at its return speed while no finger
    // is on it.
    float keyTurn = 0.0f;

    // -1 full left .. 1 full right.
    float value() const { return value_; }

    void Update() override;
    // A wheel taken off the screen comes back centred.
    void OnDisable() override { value_ = 0.0f; }

private:
    void placeMark() const;

    float value_ = 0.0f;
};

} // namespace tv::packages
