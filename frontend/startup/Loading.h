#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Image.h"
#include "state/SceneNames.h"

namespace tv {

// The start-up screen: fills its bar in five seconds, warms up the adverts at three quarters, then opens the
// main menu.
class Loading : public core::Behaviour {
public:
    static constexpr float kFillPerSecond = 0.2f;
    static constexpr float kWarmUpPoint = 0.75f;
    static constexpr const char* kNextScene = SceneNames::kMainMenu;

    core::Ref<ui::Image> fillBar;
    bool single = false;
    bool oneTime = false;

    void Awake() override;
    void Update() override;

private:
    void warmUpAdverts();
};

} // namespace tv
