#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Image.h"
#include "state/SceneHandOff.h"

#include <array>

namespace tv {

// The scene-change screen: a medium-rectangle advert while its bar fills for five seconds, an interstitial at
// 85 percent when one was asked for, then the scene named by "sceneName".
class fakeLoading : public core::Behaviour {
public:
    static constexpr float kFillPerSecond = 0.2f;
    static constexpr float kSwitchPoint = 0.85f;
    // Where a hand-off goes when "sceneName" names no scene of the build.
    static constexpr const char* kFallbackScene = SceneHandOff::kFallbackScene;

    core::Ref<ui::Image> fillBar;
    std::array<core::Ref<core::GameObject>, 2> BG;
    bool single = false;
    bool oneTime = false;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void showBackground(int index);
    void switchAdverts();
    void loadTarget();
};

} // namespace tv
