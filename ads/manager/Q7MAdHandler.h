#pragma once

#include "platform/core/objects/Component.h"

namespace tv {

// Banner and medium-rectangle calls in one step, on the live ad manager. Every call does nothing when no ad
// manager exists, so screens work unchanged in a build or scene without adverts.
class Q7MAdHandler : public core::Component {
public:
    // Small banner 1, and small banner 2 when the manager uses both.
    static void showBanner();
    // The medium rectangle at the bottom left in place of small banner 1.
    static void showMREC();
    // Small banner 1 back in place of the medium rectangle.
    static void hideMREC();
    static void hideBanner();
    // The ready interstitial at once, without the wait overlay.
    static void ShowInterstitial();
    static void ShowOpenAd();
    // Shows the banners once per process unless adverts are removed. `consent` is not used.
    static void init(bool consent);
};

} // namespace tv
