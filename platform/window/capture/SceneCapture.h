#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/math/Color.h"
#include "platform/window/capture/DrawList.h"

#include <cstdint>
#include <map>
#include <string>

namespace tv::core {
class Engine;
class GameObject;
} // namespace tv::core

namespace tv::window {

// Reads what the running scene shows, once per frame after LateUpdate, into a DrawList that the window then
// draws: the view of the frontmost camera, the sun, a flat-shaded shape per renderer, collider or line, and
// the UI of every canvas. Nothing of the game knows it is there.
//
// The scenes carry no art, so shapes built in code (ShapeMeshes) stand in for it:
//  - a mesh renderer draws its mesh filter's mesh; without one it draws the box collider on its object, else
//    a car in the box collider on its parent (a car body under its car), else a unit cube at its transform;
//  - every wheel collider draws a wheel where its pose puts it, steered and turned; a car body without any
//    gets four stand-in wheels at the corners of its box, a traffic car's turning as it drives its lane;
//  - a collider with nothing to draw it (a trigger zone, the walking character) draws its own shape: an
//    upright capsule as a figure, triggers as see-through boxes, other solid colliders as boxes in a neutral
//    paint;
//  - a material's "_Color" paints the shape (else "_TintColor", else white);
//  - an image draws as a swatch: the colour given for its sprite name, else a colour made from the name, and
//    its tint on top; a fill amount below 1 draws the left part of it, as a bar; a held touch button darkens;
//  - a control shows its caption, fitted to it (or, without one, the words of its name that fit).
// Of several cameras the one with the greatest depth shows, the later in the scene on a tie, as it would be
// drawn last over the others.
class SceneCapture final : public core::EngineSystem {
public:
    explicit SceneCapture(core::Engine& engine);

    void AfterLateUpdate() override;

    // The scene as it stands now, for a screen of `screen` pixels.
    DrawList Capture(glm::vec2 screen) const;
    // What the last frame captured, and how many frames have been captured.
    const DrawList& latest() const { return latest_; }
    std::uint64_t capturedFrames() const { return frames_; }

    // The colours of named sprites; a sprite that is not named here gets a colour of its own from its name.
    std::map<std::string, core::Color, std::less<>> spriteColors;
    core::Color SpriteColor(const std::string& sprite) const;

private:
    void captureView(DrawList& list) const;
    void captureShapes(const core::GameObject& object, DrawList& list) const;
    void captureUi(DrawList& list) const;

    core::Engine& engine_;
    DrawList latest_;
    std::uint64_t frames_ = 0;
};

} // namespace tv::window
