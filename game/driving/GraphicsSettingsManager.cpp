/*
 * Sorts the device into one of three memory tiers and writes that tier's quality level, shadow
 * settings and far clips into the global quality settings and two scene cameras. The same routine
 * runs from a timed call one second after Start and whenever the hook offered in Awake is used. It
 * keeps no state, so repeating it just writes the tier's values again.
 */
#include "game/driving/GraphicsSettingsManager.h"

#include "platform/core/engine/Debug.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/settings/QualitySettings.h"
#include "platform/render/settings/SystemInfo.h"
#include "state/GraphicsChooserHook.h"

#include <string>

namespace tv {
namespace {

using render::QualitySettings;
using render::ShadowQuality;
using render::ShadowResolution;

struct MemoryTier {
    int qualityLevel;
    ShadowResolution resolution;
    ShadowQuality shadows;
    float shadowDistance;
    float farClip1;
    float farClip2;
    const char* firstLine;
    const char* result;
};

// The thresholds are inclusive: 8 gives the high tier, 6 and 7 the middle one, anything less the
// low one. The middle and low tiers differ only in shadow distance, far clips and log texts.
// Shadow distance grows from 10 to 30 as the far clips shrink.
const MemoryTier& tierFor(int gigabytes) {
    static const MemoryTier kHigh{5,      ShadowResolution::VeryHigh, ShadowQuality::All,    10.0f, 400.0f,
                                  250.0f, "Enabling soft shadows.",   "Soft Shadows Enabled"};
    static const MemoryTier kMiddle{4,      ShadowResolution::High,   ShadowQuality::HardOnly, 20.0f, 350.0f,
                                    150.0f, "Enabling hard shadows.", "Hard Shadows Enabled"};
    static const MemoryTier kLow{4,
                                 ShadowResolution::High,
                                 ShadowQuality::HardOnly,
                                 30.0f,
                                 200.0f,
                                 130.0f,
                                 "Default graphics settings applied.",
                                 "Lowest Graphics Settings"};
    if (gigabytes >= 8) {
        return kHigh;
    }
    return gigabytes >= 6 ? kMiddle : kLow;
}

// A camera reference left empty in the scene, or an object without a camera, is skipped.
void setFarClip(const core::Ref<core::GameObject>& holder, float distance) {
    if (!holder) {
        return;
    }
    if (auto* camera = holder->GetComponent<render::Camera>()) {
        camera->setFarClipPlane(distance);
    }
}

} // namespace

void GraphicsSettingsManager::Awake() {
    GraphicsChooserHook::Offer(core::WhileAlive(this, &GraphicsSettingsManager::startGRAPHICS));
}

void GraphicsSettingsManager::Start() {
    Invoke("startGRAPHICS", 1.0f, [this] { startGRAPHICS(); });
}

void GraphicsSettingsManager::startGRAPHICS() {
    // Integer division drops the remainder, so a reported 7900 becomes 7 and lands in the middle
    // tier.
    const int gigabytes = render::SystemInfo::systemMemorySize() / 1024;
    const MemoryTier& tier = tierFor(gigabytes);
    core::Debug::Log("Device RAM: " + std::to_string(gigabytes) + " GB - " + tier.firstLine);
    // The level goes first, so the tier's own shadow values are written after it and are the ones
    // left standing.
    QualitySettings::SetQualityLevel(tier.qualityLevel, true);
    QualitySettings::setShadowResolution(tier.resolution);
    QualitySettings::setShadows(tier.shadows);
    QualitySettings::setShadowDistance(tier.shadowDistance);
    setFarClip(cam1, tier.farClip1);
    setFarClip(cam2, tier.farClip2);
    core::Debug::Log(tier.result);
}

} // namespace tv
