#pragma once

#include "platform/core/math/Color.h"
#include "platform/geometry/Mesh.h"
#include "platform/ui/CanvasLayout.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace tv::window {

// Everything one frame shows, copied out of the scene after LateUpdate so that drawing reads no game object:
// the view, the sun, the solid shapes, the lines and the UI on top, in drawing order.
struct DrawList {
    struct View {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::vec3 eye{0.0f};
        float fieldOfView = 60.0f;
    };

    // The built-in shapes a solid without a mesh is drawn as, each inside the unit box (ShapeMeshes).
    enum class Shape { Box, Car, Wheel, Figure };

    // A flat-shaded shape: the mesh when there is one, else the built-in shape placed by `model`.
    struct Solid {
        glm::mat4 model{1.0f};
        core::Color color = core::Color::white();
        std::shared_ptr<const geometry::Mesh> mesh;
        Shape shape = Shape::Box;
    };

    // A ribbon through world points: lying flat where it runs along the ground (a path drawn on the road),
    // else turned to face the camera.
    struct Line {
        std::vector<glm::vec3> points;
        float startWidth = 1.0f;
        float endWidth = 1.0f;
        core::Color startColor = core::Color::white();
        core::Color endColor = core::Color::white();
        bool loop = false;
    };

    // A UI rectangle, or a text when `text` is not empty (drawn centred in the rectangle).
    struct UiItem {
        ui::ScreenRect rect;
        core::Color color = core::Color::white();
        std::string text;
        float pixelSize = 0.0f;
    };

    glm::vec2 screen{1280.0f, 720.0f};
    bool hasView = false; // without a camera only the UI shows, over the clear colour
    View view;
    core::Color clearColor = core::Color::black();
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
    core::Color sunColor = core::Color::white();
    std::vector<Solid> opaque;
    std::vector<Solid> transparent;
    std::vector<Line> lines;
    std::vector<UiItem> ui;
};

} // namespace tv::window
