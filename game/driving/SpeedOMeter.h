#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/text/TextCache.h"
#include "platform/ui/Text.h"

namespace tv {

class GamePlayManager;

// Writes the driven car's speed (km/h, whole numbers) and gear index into the driving display, every
// physics step while the player drives.
class SpeedOMeter : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    core::Ref<ui::Text> speedText;
    core::Ref<ui::Text> gearText;
    // The object tagged "speed", once setSpeed has looked for it; the display does not use it.
    core::Ref<core::GameObject> speedObject;

    void FixedUpdate() override;

    void setSpeed();

private:
    core::TextCache<int> speedShown_;
    core::TextCache<int> gearShown_;
};

} // namespace tv
