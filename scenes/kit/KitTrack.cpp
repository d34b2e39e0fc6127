#include "scenes/kit/KitTrack.h"

#include <cmath>
#include <numbers>

namespace tv::scenes {
namespace {

constexpr float kNodeHeight = 0.5f;
// A node turns more than this (degrees) toward its next one when it lies in a bend.
constexpr float kBendDegrees = 4.0f;
// The first node lies this share of the first straight from its start, so the grid behind it stands on the
// straight and the cars have the rest of it to get going.
constexpr float kGridShare = 0.15f;
// Braking nodes start this many nodes before a bend: enough to slow from the straight's top speed.
constexpr int kBrakingNodesAhead = 7;

// Samples a closed outline made of straight runs and arcs at even spacing along it.
class Outline {
public:
    Outline(glm::vec2 start, float heading) : at_(start), heading_(heading) {}

    void straight(float length) { walk(length, 0.0f); }
    // Turns right (positive) or left (negative) by `degrees` on a circle of `radius`.
    void arc(float radius, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        walk(radius * std::abs(radians), radians / (radius * std::abs(radians)));
    }
    // Even spacing as near `spacing` as divides the outline's length, so the last node is as far from the
    // first as any other pair.
    std::vector<glm::vec3> resample(float spacing) const {
        const int count = std::max(3, static_cast<int>(std::lround(total_ / spacing)));
        const float even = total_ / static_cast<float>(count);
        std::vector<glm::vec3> out;
        float travelled = 0.0f;
        for (std::size_t i = 0; i + 1 < points_.size() && static_cast<int>(out.size()) < count; ++i) {
            const float length = glm::length(points_[i + 1] - points_[i]);
            float next = static_cast<float>(out.size()) * even;
            while (next <= travelled + length && static_cast<int>(out.size()) < count) {
                const glm::vec2 p =
                    points_[i] + (points_[i + 1] - points_[i]) * ((next - travelled) / length);
                out.emplace_back(p.x, kNodeHeight, p.y);
                next = static_cast<float>(out.size()) * even;
            }
            travelled += length;
        }
        return out;
    }

private:
    static constexpr float kStep = 0.25f;
    void walk(float length, float curvature) {
        if (points_.empty()) {
            points_.push_back(at_);
        }
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
        const float ds = length / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) {
            heading_ += curvature * ds;
            at_ += glm::vec2(std::sin(heading_), std::cos(heading_)) * ds;
            points_.push_back(at_);
            total_ += ds;
        }
    }
    glm::vec2 at_;
    float heading_; // radians from +z toward +x
    float total_ = 0.0f;
    std::vector<glm::vec2> points_;
};

} // namespace

KitTrack KitTrack::Stadium(float straight, float radius, float spacing) {
    Outline outline({0.0f, 0.0f}, 0.0f);
    outline.straight((1.0f - kGridShare) * straight);
    outline.arc(radius, -180.0f);
    outline.straight(straight);
    outline.arc(radius, -180.0f);
    outline.straight(kGridShare * straight);
    KitTrack track{outline.resample(spacing), {}};
    track.markBraking(kBrakingNodesAhead);
    return track;
}

KitTrack KitTrack::RoundedBox(float length, float width, float radius, float spacing) {
    Outline outline({0.0f, 0.0f}, 0.0f);
    const float side = length - 2.0f * radius;
    outline.straight((1.0f - kGridShare) * side);
    for (int half = 0; half < 2; ++half) {
        outline.arc(radius, -90.0f);
        outline.straight(width - 2.0f * radius);
        outline.arc(radius, -90.0f);
        outline.straight(half == 0 ? side : kGridShare * side);
    }
    KitTrack track{outline.resample(spacing), {}};
    track.markBraking(kBrakingNodesAhead);
    return track;
}

void KitTrack::markBraking(int before) {
    const int n = static_cast<int>(nodes.size());
    braking.assign(nodes.size(), false);
    auto heading = [&](int i) {
        const glm::vec3 d = nodes[static_cast<std::size_t>((i + 1) % n)] - nodes[static_cast<std::size_t>(i)];
        return std::atan2(d.x, d.z);
    };
    for (int i = 0; i < n; ++i) {
        float turn = std::abs(heading((i + 1) % n) - heading(i)) * 180.0f / std::numbers::pi_v<float>;
        turn = std::min(turn, 360.0f - turn);
        if (turn > kBendDegrees) {
            for (int k = 0; k <= before; ++k) {
                braking[static_cast<std::size_t>(((i - k) % n + n) % n)] = true;
            }
        }
    }
}

} // namespace tv::scenes
