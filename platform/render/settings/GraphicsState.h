#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/render/camera/Screen.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/settings/QualitySettings.h"

#include <map>
#include <memory>
#include <string>

namespace tv::core {
class Engine;
}

namespace tv::render {

// The running engine's graphics state behind the static facades (QualitySettings, Screen, SystemInfo,
// RenderSettings, Resources). It belongs to one engine, so every test starts from the same defaults.
class GraphicsState final : public core::EngineSystem {
public:
    explicit GraphicsState(core::Engine& engine);
    // The state of the running engine (created on first use).
    static GraphicsState& current();

    int qualityLevel = 2;
    bool lastChangeExpensive = true;
    ShadowQuality shadows = ShadowQuality::HardOnly;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    float shadowDistance = 20.0f;

    float flareStrength = 1.0f;

    int screenWidth = 1920;
    int screenHeight = 1080;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    int sleepTimeout = SleepTimeout::SystemSetting;

    int systemMemorySize = 4096;
    std::string graphicsDeviceName = "Headless Renderer";

    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

} // namespace tv::render
