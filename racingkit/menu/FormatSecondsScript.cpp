#include "racingkit/menu/FormatSecondsScript.h"

#include "platform/core/text/TextFormat.h"

#include <cmath>
#include <limits>

namespace tv {

std::string FormatSecondsScript::FormatSeconds(float elapsed) const {
    const float hundredths = elapsed * 100.0f;
    // Converting a NaN, an infinity or a number beyond the integer range has no defined result.
    constexpr float kLimit = 2147483648.0f; // 2^31
    if (!std::isfinite(hundredths) || hundredths >= kLimit || hundredths <= -kLimit) {
        return std::string(kNoTime);
    }
    const int n = static_cast<int>(hundredths);
    return core::TextFormat::Format("{0:00}:{1:00}.{2:00}", {n / 6000, (n % 6000) / 100, n % 100});
}

} // namespace tv
