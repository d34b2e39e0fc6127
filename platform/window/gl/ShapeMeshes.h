#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace tv::window {

// The low-poly shapes that stand in for models the scenes do not carry, built once in code as triangle lists
// of position, face normal and colour (10 floats a vertex), each inside the unit box (-0.5..0.5) so that a
// collider's box places and sizes it:
//  - a car: a body whose sills tuck in over the wheels, a glass cabin under a painted roof, lights and
//    bumpers;
//  - a wheel: a tyre round the x axis (radius 0.5) with a two-tone hub, so its turning shows;
//  - a figure: legs, body, arms and head, standing on the box's floor.
// A vertex colour with a negative alpha is a part of its own colour (glass, tyres, lights, skin); the others
// take the paint of whatever the shape stands for.
class ShapeMeshes {
public:
    static std::vector<float> Car();
    static std::vector<float> Wheel();
    static std::vector<float> Figure();

    static constexpr glm::vec3 kTyre{0.09f, 0.09f, 0.1f};

private:
    ShapeMeshes() = default;
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);
    // A box whose bottom face (at y0) and top face (at y1) are rectangles of their own: x within +-halfX, z
    // between the two z values. `sides` colours the four upright faces, `top` the top one.
    void frustum(float y0, float y1, glm::vec3 bottom, glm::vec3 top, glm::vec4 sides, glm::vec4 topColor);
    void box(glm::vec3 low, glm::vec3 high, glm::vec4 color);

    std::vector<float> out_;
    glm::vec3 centre_{0.0f};
};

} // namespace tv::window
