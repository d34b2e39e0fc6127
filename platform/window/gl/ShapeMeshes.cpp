/*
 * Builds the car, wheel and figure as triangle lists of ten floats a vertex: position, normal and
 * colour, the layout the lit program reads. Each shape is put together from quads, frustums and
 * boxes around a unit cube, for the model matrix to scale and place. quad turns its normals away
 * from centre_, so that point must lie inside the part being built; frustum computes it, and Wheel
 * uses the origin.
 */
#include "platform/window/gl/ShapeMeshes.h"

#include <cmath>
#include <numbers>

namespace tv::window {
namespace {

// White multiplies to the solid's own colour, so these parts take the paint.
constexpr glm::vec4 kPainted{1.0f, 1.0f, 1.0f, 1.0f};

// The negative alpha tells the lit shader to keep this colour and take only the alpha from the
// solid.
constexpr glm::vec4 Own(glm::vec3 rgb) {
    return {rgb, -1.0f};
}

constexpr glm::vec4 kGlass = Own({0.16f, 0.2f, 0.26f});
constexpr glm::vec4 kTailLight = Own({0.85f, 0.08f, 0.06f});
constexpr glm::vec4 kHeadLight = Own({1.0f, 0.95f, 0.7f});
constexpr glm::vec4 kBumper = Own({0.14f, 0.14f, 0.15f});
constexpr glm::vec4 kTyreTread = Own(ShapeMeshes::kTyre);
constexpr glm::vec4 kTyreGroove = Own({0.16f, 0.16f, 0.17f});
constexpr glm::vec4 kHubLight = Own({0.78f, 0.79f, 0.8f});
constexpr glm::vec4 kHubDark = Own({0.42f, 0.43f, 0.45f});
constexpr glm::vec4 kSkin = Own({0.93f, 0.74f, 0.6f});
constexpr glm::vec4 kShirt = Own({0.85f, 0.3f, 0.2f});
constexpr glm::vec4 kTrousers = Own({0.2f, 0.28f, 0.5f});
constexpr glm::vec4 kHair = Own({0.22f, 0.15f, 0.1f});

// Twelve sides are 30 degrees each.
constexpr int kWheelSides = 12;

} // namespace

void ShapeMeshes::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    // When a, b and c lie on one line, the other triangle supplies the normal. One of the two must
    // have an area.
    if (glm::length(normal) <= 0.0f) {
        normal = glm::cross(c - a, d - a);
    }
    normal = glm::normalize(normal);
    // Only the normal is flipped; the corner order stays, so winding may differ between faces.
    // That is harmless while drawSolid culls nothing but boxes, which aren't built here.
    if (glm::dot(normal, 0.25f * (a + b + c + d) - centre_) < 0.0f) {
        normal = -normal;
    }
    for (const glm::vec3& p : {a, b, c, a, c, d}) {
        out_.insert(out_.end(),
                    {p.x, p.y, p.z, normal.x, normal.y, normal.z, color.r, color.g, color.b, color.a});
    }
}

void ShapeMeshes::frustum(float y0, float y1, glm::vec3 bottom, glm::vec3 top, glm::vec4 sides,
                          glm::vec4 topColor) {
    // `bottom` and `top` hold the half width in x, then the back and front z.
    const auto corner = [](float y, glm::vec3 rect, float sx, bool front) {
        return glm::vec3(sx * rect.x, y, front ? rect.z : rect.y);
    };
    glm::vec3 b[4];
    glm::vec3 t[4];
    for (int i = 0; i < 4; ++i) {
        // The corners go round the rectangle: left back, right back, right front, left front. The
        // side loop needs this order to join neighbours, with 3 wrapping to 0.
        const float sx = i == 0 || i == 3 ? -1.0f : 1.0f;
        const bool front = i >= 2;
        b[i] = corner(y0, bottom, sx, front);
        t[i] = corner(y1, top, sx, front);
    }
    centre_ = 0.125f * (b[0] + b[1] + b[2] + b[3] + t[0] + t[1] + t[2] + t[3]);
    quad(b[0], b[1], b[2], b[3], sides);
    quad(t[0], t[1], t[2], t[3], topColor);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        quad(b[i], b[j], t[j], t[i], sides);
    }
}

// `low` must be below `high` on each axis. A box from x -0.34 to -0.04 is built with a half width
// of 0.15 and then moved by -0.19.
void ShapeMeshes::box(glm::vec3 low, glm::vec3 high, glm::vec4 color) {
    // Off-centre boxes are placed by moving the centred one: the frustum is symmetric in x.
    const float mid = 0.5f * (low.x + high.x);
    const std::size_t first = out_.size();
    const float half = 0.5f * (high.x - low.x);
    frustum(low.y, high.y, {half, low.z, high.z}, {half, low.z, high.z}, color, color);
    // Steps over the x of each vertex added since `first`; moving a part leaves its normals valid.
    for (std::size_t i = first; i < out_.size(); i += 10) {
        out_[i] += mid;
    }
}

// The front is towards +z. Lights and bumpers reach slightly past the body, to 0.502 and 0.52 at
// the front, so its faces don't cover them.
std::vector<float> ShapeMeshes::Car() {
    ShapeMeshes shape;
    // The sill tucks in so the wheels show beside it, then the flanks, then the cabin.
    shape.frustum(-0.5f, -0.22f, {0.4f, -0.47f, 0.49f}, {0.5f, -0.5f, 0.5f}, kPainted, kPainted);
    shape.frustum(-0.22f, 0.04f, {0.5f, -0.5f, 0.5f}, {0.49f, -0.48f, 0.46f}, kPainted, kPainted);
    shape.frustum(0.04f, 0.5f, {0.45f, -0.4f, 0.2f}, {0.37f, -0.3f, 0.0f}, kGlass, kPainted);
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = side * 0.27f;
        const float outer = side * 0.46f;
        // On the left side inner is -0.27 and outer -0.46, so min and max put them in the order
        // box expects.
        shape.box({std::min(inner, outer), -0.12f, -0.506f}, {std::max(inner, outer), 0.0f, -0.49f},
                  kTailLight);
        shape.box({std::min(inner, outer), -0.14f, 0.485f}, {std::max(inner, outer), -0.03f, 0.502f},
                  kHeadLight);
    }
    shape.box({-0.5f, -0.5f, -0.52f}, {0.5f, -0.36f, -0.46f}, kBumper);
    shape.box({-0.5f, -0.5f, 0.46f}, {0.5f, -0.36f, 0.52f}, kBumper);
    // A returned member is copied unless moved explicitly.
    return std::move(shape.out_);
}

// The axle runs along x, with a radius of 0.5 and ends at x -0.5 and 0.5.
std::vector<float> ShapeMeshes::Wheel() {
    ShapeMeshes shape;
    const auto rim = [](int i, float radius, float x) {
        // Angles start at the top and turn towards +z: i = 3 is 90 degrees, at y 0 and z 0.5.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kWheelSides;
        return glm::vec3(x, radius * std::cos(angle), radius * std::sin(angle));
    };
    for (int i = 0; i < kWheelSides; ++i) {
        // Treads of two shades and hubs of two halves show the wheel's turn.
        const glm::vec4 tread = i % 2 == 0 ? kTyreTread : kTyreGroove;
        const glm::vec4 hub = i < kWheelSides / 2 ? kHubLight : kHubDark;
        shape.quad(rim(i, 0.5f, -0.5f), rim(i + 1, 0.5f, -0.5f), rim(i + 1, 0.5f, 0.5f), rim(i, 0.5f, 0.5f),
                   tread);
        for (const float x : {-0.5f, 0.5f}) {
            shape.centre_ = glm::vec3(0.0f);
            // The sidewall is a ring from radius 0.3 to 0.5; the hub fills the inside.
            shape.quad(rim(i, 0.3f, x), rim(i + 1, 0.3f, x), rim(i + 1, 0.5f, x), rim(i, 0.5f, x),
                       kTyreTread);
            const glm::vec3 centre(x, 0.0f, 0.0f);
            shape.centre_ = glm::vec3(0.0f);
            // The centre is given twice, so the second triangle has no area and the quad shows as
            // one slice of the hub.
            shape.quad(centre, rim(i, 0.3f, x), rim(i + 1, 0.3f, x), centre, hub);
        }
    }
    return std::move(shape.out_);
}

// Stands from y -0.5 to 0.5, facing +z. The shirt overlaps the trousers and the hair the head by a
// little, which leaves no gap between them; the hair also sits 0.02 further back, keeping the face
// clear.
std::vector<float> ShapeMeshes::Figure() {
    ShapeMeshes shape;
    shape.box({-0.34f, -0.5f, -0.16f}, {-0.04f, -0.02f, 0.16f}, kTrousers);
    shape.box({0.04f, -0.5f, -0.16f}, {0.34f, -0.02f, 0.16f}, kTrousers);
    shape.box({-0.38f, -0.04f, -0.2f}, {0.38f, 0.3f, 0.2f}, kShirt);
    shape.box({-0.5f, -0.06f, -0.12f}, {-0.39f, 0.28f, 0.12f}, kShirt);
    shape.box({0.39f, -0.06f, -0.12f}, {0.5f, 0.28f, 0.12f}, kShirt);
    shape.box({-0.2f, 0.31f, -0.2f}, {0.2f, 0.47f, 0.2f}, kSkin);
    shape.box({-0.21f, 0.44f, -0.22f}, {0.21f, 0.5f, 0.18f}, kHair);
    return std::move(shape.out_);
}

} // namespace tv::window
