#pragma once

#include "platform/services/ads/AdError.h"
#include "platform/services/ads/InterstitialAd.h"

#include <memory>
#include <optional>

namespace tv {

class AdsManager;

// The ad manager's interstitial: loaded from the first network's unit, or from the second network's
// placement once that unit failed to show (the flag pair Interstitial_HighEcpm / VantorAds and the fallback
// event Int_Vantor), shown behind the wait overlay or at once, and reloaded after it closed.
class InterstitialAds {
public:
    explicit InterstitialAds(AdsManager& ads);
    // The advert goes with the manager: the SDK reports nothing more of it.
    ~InterstitialAds();
    InterstitialAds(const InterstitialAds&) = delete;
    InterstitialAds& operator=(const InterstitialAds&) = delete;

    // The first network's interstitial exists and can be shown.
    bool IsReady() const;
    void ShowWait();
    void Show();
    void Load();

    const std::shared_ptr<services::InterstitialAd>& advert() const { return Interstitial_High_Ecpm; }

private:
    void loaded(std::shared_ptr<services::InterstitialAd> ad, std::optional<services::AdError> error);
    void registerHandlers(services::InterstitialAd& ad);
    void impressionRecorded();
    void opened();
    void closed();
    void failedToShow();
    // The advert on screen is gone; whether a load waited for that.
    bool leftTheScreen();

    AdsManager& ads_;
    std::shared_ptr<services::InterstitialAd> Interstitial_High_Ecpm;
    // A show under way: hiding the overlay calls back into Show, which must not show a second time.
    bool showing_ = false;
    // From the show until the advert closes or fails to show. A load meanwhile waits for that end: loading
    // would replace the advert on screen, and a replaced advert reports nothing more, its close included.
    bool onScreen_ = false;
    bool loadWaiting_ = false;
};

} // namespace tv
