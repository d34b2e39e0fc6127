/*
 * Turns a sideways drag straight into a value from -1 to 1, or moves that value gradually towards
 * the key turn when nothing drags, then places the rim mark to match.
 */
#include "platform/packages/car/SteeringWheel.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tv::packages {
namespace {
// The mark rides this far out from the centre, in the wheel's half sizes.
constexpr float kMarkRadius = 0.75f;
} // namespace

void SteeringWheel::Update() {
    const ui::PointerDrag* drag = GetComponent<ui::PointerDrag>();
    if (drag != nullptr && drag->dragging() && fullLockDrag > 0.0f) {
        // Measuring from the landing point keeps the wheel from jumping to the finger: landing at
        // 0.3 and sliding to 0.8 gives 0.5 at the default travel.
        value_ = std::clamp((drag->offset().x - drag->start().x) / fullLockDrag, -1.0f, 1.0f);
    } else {
        const float held = std::isfinite(keyTurn) ? std::clamp(keyTurn, -1.0f, 1.0f) : 0.0f;
        // At the default speed of 4, full lock returns to the centre in a quarter of a second.
        value_ = core::Mathf::MoveTowards(value_, held, returnSpeed * core::Time::unscaledDeltaTime());
    }
    placeMark();
}

void SteeringWheel::placeMark() const {
    ui::RectTransform* rim = mark.get();
    const ui::RectTransform* wheel = GetComponent<ui::RectTransform>();
    if (rim == nullptr || wheel == nullptr) {
        return;
    }
    const float angle = value_ * markTurnDegrees * core::Mathf::Deg2Rad;
    const glm::vec2 radius = wheel->sizeDelta * (0.5f * kMarkRadius);
    // Sine for x and cosine for y measure the angle clockwise from the top, where the mark sits at
    // value 0.
    rim->anchoredPosition = {std::sin(angle) * radius.x, std::cos(angle) * radius.y};
}

} // namespace tv::packages
