/*
 * Turns a quality level into shadow settings: SetQualityLevel takes the row of levels() at the
 * index and copies it into the current GraphicsState. The single shadow setters then change that
 * state without touching the level number. Choosing a level, even the same one again, overwrites
 * those changes, so custom shadow settings must be made after it.
 */
#include "platform/render/settings/QualitySettings.h"

#include "platform/core/engine/Debug.h"
#include "platform/render/settings/GraphicsState.h"

#include <cmath>
#include <string>

namespace tv::render {

const std::vector<QualityLevel>& QualitySettings::levels() {
    // Built once, on the first call, so the returned reference stays valid for later callers. A
    // row's position is its level index. The Medium row, index 2, equals the defaults in
    // GraphicsState, so a change to one needs the same change in the other.
    static const std::vector<QualityLevel> kLevels{
        {"Very Low", ShadowQuality::Disable, ShadowResolution::Low, 15.0f},
        {"Low", ShadowQuality::Disable, ShadowResolution::Low, 20.0f},
        {"Medium", ShadowQuality::HardOnly, ShadowResolution::Low, 20.0f},
        {"High", ShadowQuality::All, ShadowResolution::Medium, 40.0f},
        {"Very High", ShadowQuality::All, ShadowResolution::High, 70.0f},
        {"Ultra", ShadowQuality::All, ShadowResolution::VeryHigh, 150.0f},
    };
    return kLevels;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& level : levels()) {
        out.push_back(level.name);
    }
    return out;
}

int QualitySettings::GetQualityLevel() {
    return GraphicsState::current().qualityLevel;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    // The range check comes before the cast to an unsigned index, which would turn -1 into a huge
    // number. With six levels, -1 and 6 are refused and the current level and shadows stay.
    if (index < 0 || index >= static_cast<int>(levels().size())) {
        core::Debug::LogError("QualitySettings: there is no quality level " + std::to_string(index) +
                              " (0.." + std::to_string(levels().size() - 1) + ")");
        return;
    }
    const QualityLevel& level = levels()[static_cast<std::size_t>(index)];
    GraphicsState& state = GraphicsState::current();
    state.qualityLevel = index;
    state.lastChangeExpensive = applyExpensiveChanges;
    // Level 3, for example, stores All, Medium and 40 metres.
    state.shadows = level.shadows;
    state.shadowResolution = level.shadowResolution;
    state.shadowDistance = level.shadowDistance;
}

bool QualitySettings::lastChangeAppliedExpensiveChanges() {
    return GraphicsState::current().lastChangeExpensive;
}

ShadowQuality QualitySettings::shadows() {
    return GraphicsState::current().shadows;
}
void QualitySettings::setShadows(ShadowQuality value) {
    GraphicsState::current().shadows = value;
}
ShadowResolution QualitySettings::shadowResolution() {
    return GraphicsState::current().shadowResolution;
}
void QualitySettings::setShadowResolution(ShadowResolution value) {
    GraphicsState::current().shadowResolution = value;
}
float QualitySettings::shadowDistance() {
    return GraphicsState::current().shadowDistance;
}

void QualitySettings::setShadowDistance(float metres) {
    // NaN compares false with any number, so the negated test refuses it along with negatives;
    // positive infinity passes that test and is stopped by isfinite. Zero is accepted.
    if (!(metres >= 0.0f) || !std::isfinite(metres)) {
        core::Debug::LogError("QualitySettings: a shadow distance must be zero or more metres");
        return;
    }
    GraphicsState::current().shadowDistance = metres;
}

} // namespace tv::render
