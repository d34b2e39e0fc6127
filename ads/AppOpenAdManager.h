#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tv {

// Keeps an app-open advert ready and shows it when the player comes back to the game. Other components reach
// the live one through Instance. This build has no app-open advert network yet: loading and showing only log.
class AppOpenAdManager : public core::Behaviour {
public:
    // The manager created last; empty once it is destroyed.
    static inline core::Ref<AppOpenAdManager> Instance;

    // Set by the ad manager just before each of its full-screen adverts, so that coming back from that advert
    // doesn't bring up an app-open advert as well.
    bool AdShowing = false;

    void Awake() override;

    void LoadAppOpenAd();
    void ShowAppOpenAd();
};

} // namespace tv
