/*
 * Turns a distance along the square ring road into a point, a heading and a mission start. Every
 * distance is wrapped to one lap first, so callers may run past the end or below zero.
 */
#include "scenes/gameplay/GamePlayLayout.h"

#include <cmath>

namespace tv::scenes {
namespace {
constexpr float kSide = 2.0f * GamePlayLayout::kRingHalfSize;
constexpr float kCornerClearance = 14.0f;

// fmod keeps the sign of its input, so -30 gives -30 and one lap is added to make 770.
float Wrap(float along) {
    const float wrapped = std::fmod(along, GamePlayLayout::kRingLength);
    return wrapped < 0.0f ? wrapped + GamePlayLayout::kRingLength : wrapped;
}
} // namespace

glm::vec3 GamePlayLayout::RingPoint(float along) {
    const float s = Wrap(along);
    const float h = kRingHalfSize;
    const int side = static_cast<int>(s / kSide);
    const float t = s - static_cast<float>(side) * kSide;
    switch (side) {
    case 0:
        return {-h + t, 0.0f, -h};
    case 1:
        return {h, 0.0f, -h + t};
    case 2:
        return {h - t, 0.0f, h};
    default:
        return {-h, 0.0f, h - t};
    }
}

float GamePlayLayout::RingHeading(float along) {
    static constexpr float kHeadings[] = {90.0f, 0.0f, 270.0f, 180.0f};
    return kHeadings[static_cast<int>(Wrap(along) / kSide) % 4];
}

// Moves only forwards: 5 becomes 14, while 190 is too near the next corner and becomes 214, 14
// metres into the following side. Mission 3 starts at 214 for this reason.
float GamePlayLayout::AwayFromCorners(float along) {
    const float s = Wrap(along);
    const float intoSide = std::fmod(s, kSide);
    if (intoSide < kCornerClearance) {
        return s - intoSide + kCornerClearance;
    }
    if (intoSide > kSide - kCornerClearance) {
        return Wrap(s - intoSide + kSide + kCornerClearance);
    }
    return s;
}

float GamePlayLayout::MissionStart(int missionNumber) {
    return AwayFromCorners(30.0f + static_cast<float>(missionNumber - 1) * kMissionStartSpacing);
}

} // namespace tv::scenes
