#pragma once

#include "ads/AdHandler.h"
#include "platform/core/Ref.h"

#include <atomic>
#include <functional>

namespace tv {

// The one ad manager of the process: the game's rewarded request and the static entry point through which
// screens reach it. The advert kinds behind the AdHandler operations are filled in by the concrete manager.
class AdsManager : public AdHandler {
public:
    // Small banner 2 is in use.
    bool doubleBanner = false;

    // The actions of the latest rewarded request; each request replaces both.
    std::function<void()> successAction;
    std::function<void()> failAction;

    // Debug lines of the ad and analytics code are off while set. Read from the ad SDK's threads too.
    static inline std::atomic<bool> Logs{false};

    // The live ad manager, or null when there is none. When the cached one is gone, the scene is searched
    // for a live manager, which is then cached and kept across scene loads.
    static AdsManager* instance();

    using AdHandler::ShowRewardedVideo;
    // The game's rewarded request: stores both actions and shows a rewarded advert if one is available.
    // Success is the reward; when nothing can be shown, neither action runs and the caller is not told.
    void ShowRewardedVideo(std::function<void()> Success, std::function<void()> Fail);

    // Puts every process-wide ad state back as a fresh process has it: the six load states, Logs, the
    // cached ad manager and the app-open manager's instance.
    static void ResetForTests();

private:
    // Runs the reward of whatever request is stored when the advert pays out.
    RewardUserDelegate storedSuccess();

    static inline core::Ref<AdsManager> _instance;
};

} // namespace tv
