#pragma once

#include "platform/services/ads/AdPosition.h"
#include "platform/services/ads/BannerView.h"

#include <memory>

namespace tv {

class AdsManager;

// The ad manager's medium rectangle: like a small-banner slot (a medium-paying unit first, the low-paying
// unit once the medium unit failed to load, one view per tier made at the bottom left and hidden at once),
// and it reports its load requests, shows, load results and openings as analytics events.
class MediumBannerAds {
public:
    explicit MediumBannerAds(AdsManager& ads);
    // The views go with the manager, off the screen.
    ~MediumBannerAds();
    MediumBannerAds(const MediumBannerAds&) = delete;
    MediumBannerAds& operator=(const MediumBannerAds&) = delete;

    void Load();
    void Show(services::AdPosition position);
    void Hide();

    const std::shared_ptr<services::BannerView>& mediumView() const { return MediumBannerMediumEcpm; }
    const std::shared_ptr<services::BannerView>& lowView() const { return MediumBannerLowEcpm; }

private:
    void bindHandlers(services::BannerView& view, bool mediumTier);
    void loaded(bool mediumTier);
    void failed(bool mediumTier);
    void opened(bool mediumTier);
    void closed(bool mediumTier);

    AdsManager& ads_;
    std::shared_ptr<services::BannerView> MediumBannerMediumEcpm;
    std::shared_ptr<services::BannerView> MediumBannerLowEcpm;
};

} // namespace tv
