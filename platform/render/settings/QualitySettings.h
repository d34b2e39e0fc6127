#pragma once

#include <string>
#include <vector>

namespace tv::render {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// One entry of the project's quality list: its name and the shadow settings it brings with it.
struct QualityLevel {
    std::string name;
    ShadowQuality shadows;
    ShadowResolution shadowResolution;
    float shadowDistance;
};

// The running engine's graphics quality: a level chosen from the project's quality list, which also sets
// the shadows, and the shadow settings that can be changed on top of it.
class QualitySettings {
public:
    // The project's quality list, from "Very Low" (0) to "Ultra" (5).
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();

    static int GetQualityLevel();
    // Applies level `index` with its shadow settings; an index outside the list is refused with an error.
    // Headless nothing is expensive, but whether the caller asked for the expensive changes is kept.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static bool lastChangeAppliedExpensiveChanges();

    static ShadowQuality shadows();
    static void setShadows(ShadowQuality value);
    static ShadowResolution shadowResolution();
    static void setShadowResolution(ShadowResolution value);
    static float shadowDistance();
    // A negative distance or one that is not a number is refused with an error.
    static void setShadowDistance(float metres);
};

} // namespace tv::render
