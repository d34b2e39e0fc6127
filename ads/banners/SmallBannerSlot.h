#pragma once

#include "ads/manager/ADMobID.h"
#include "ads/manager/AdHandler.h"
#include "ads/manager/AdsLoadingStatus.h"
#include "ads/manager/FallbackEvent.h"
#include "platform/services/ads/AdPosition.h"
#include "platform/services/ads/BannerView.h"

#include <atomic>
#include <memory>
#include <string>

namespace tv {

class AdsManager;

// One small-banner slot of the ad manager: a view per tier (medium-paying unit first, the low-paying unit
// once the medium unit failed to load), made and loaded once per tier and hidden at once, then shown and
// hidden by screens. Slot 1 and slot 2 differ only in their data and in three rules of their handlers.
class SmallBannerSlot {
public:
    struct Config {
        std::string ADMobID::*mediumUnit;
        std::string ADMobID::*lowUnit;
        services::AdPosition AdsManager::*position;
        bool* mediumFlag;
        bool* lowFlag;
        bool* loadedFlag;
        FallbackEvent* fallback;
        std::atomic<AdsLoadingStatus>* status;
        FallbackEvent::Operation load;
        const char* prefKey;
        // Debug lines: load per tier, show per tier, and the handlers' second steps.
        const char* loadMediumLine;
        const char* loadLowLine;
        const char* showMediumLine;
        const char* showLowLine;
        const char* mediumLoadedLine;
        const char* mediumFailedLine;
        const char* lowLoadedLine;
        const char* lowFailedLine;
        // Where the slots' handlers differ.
        bool mediumFailureToErrorLog; // the first step of a medium failure always reaches the error log
        bool lowLoadedRemovesEntry;   // the low view's load takes one entry out of the fallback event
        bool lowFailureNeedsLowFlag;  // the low view's failure acts only while the low flag is set
    };
    static Config First();
    static Config Second();

    SmallBannerSlot(AdsManager& ads, Config config);
    // The views go with the manager, off the screen.
    ~SmallBannerSlot();
    SmallBannerSlot(const SmallBannerSlot&) = delete;
    SmallBannerSlot& operator=(const SmallBannerSlot&) = delete;

    void Load();
    void Show();
    void Hide();

    const std::shared_ptr<services::BannerView>& mediumView() const { return mediumView_; }
    const std::shared_ptr<services::BannerView>& lowView() const { return lowView_; }

private:
    std::shared_ptr<services::BannerView> makeView(std::shared_ptr<services::BannerView>& slot,
                                                   const std::string& unitId);
    void bindHandlers(services::BannerView& view, bool mediumTier);
    void mediumLoaded();
    void mediumFailed();
    void lowLoaded();
    void lowFailed();
    void showView(services::BannerView& view, const char* line);

    AdsManager& ads_;
    Config config_;
    std::shared_ptr<services::BannerView> mediumView_;
    std::shared_ptr<services::BannerView> lowView_;
};

} // namespace tv
