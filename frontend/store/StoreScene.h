#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace tv {

// The store: six offers that pay coins after a number of completed rewarded videos, each counted in a
// preference of its own so the count survives restarts; three tabs (watch adverts, currencies, special
// offer).
class StoreScene : public core::Behaviour {
public:
    static constexpr int kOfferCount = 6;
    static constexpr float kRewardGuardSeconds = 0.5f;

    struct Offer {
        const std::string* counterKey;
        int viewsNeeded;
        int coins;
        const char* congratsText;
        const char* grantEvent;
        const char* viewEvent;
    };
    // Offer i (the argument of its button) at index i-1.
    static const std::array<Offer, kOfferCount>& offers();

    // Each tab: [0] shown while it is selected, [1] while it is not, [2] its page.
    std::array<core::Ref<core::GameObject>, 3> WatchAd;
    std::array<core::Ref<ui::Text>, kOfferCount> WatchAdText;
    std::array<core::Ref<core::GameObject>, 3> Curencies;
    std::array<core::Ref<core::GameObject>, 3> SpecialOffer;
    core::Ref<core::GameObject> congrats;
    core::Ref<ui::Text> congratsText;

    void Start() override;

    // 2 currencies, 3 special offer, anything else the watch-advert tab.
    void panels(int num);
    void showConsoliRewardedAd(int val);
    void setBackCheck();
    void handleRewardFail();
    void changeScene();

    // "Get It Now 3 / 8"
    static std::string progressText(int offer, int counter);

private:
    bool oneTimeRewardCheck = false;

    void testReward();
    void showProgress(int offer);
};

} // namespace tv
