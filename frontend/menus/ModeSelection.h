#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/text/TextCache.h"
#include "platform/ui/Text.h"

#include <string>

namespace tv {

// The mode screen: shows the coin balance, picks the game mode and leads on to the garage or the driving
// scene, asking for an interstitial on the way; it also opens the store and settings panels.
class ModeSelection : public core::Behaviour {
public:
    static constexpr int kScreenNumber = 3;

    core::Ref<audio::AudioSource> btnSound;
    core::Ref<ui::Text> cashText;
    core::Ref<core::GameObject> store;
    core::Ref<core::GameObject> setting;

    void Start() override;
    void FixedUpdate() override;

    void ModeSelected(int val);
    void toGamePlay();
    void toGarageSelection();
    void changeScene();
    void showAd();
    void toggleStorePanel(bool val);
    void toggleSettings(bool val);

private:
    void leaveWithInterstitial(const std::string& target, const char* eventSuffix);

    core::TextCache<int> cashShown_;
};

} // namespace tv
