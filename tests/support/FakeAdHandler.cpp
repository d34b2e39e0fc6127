/*
 * Keeps a journal of ad operations and holds back rewards until a test pays them. The show, load
 * and hide operations go through record, and the readiness tests through query, which records too,
 * so calls_ has both in call order. A game request runs from showForRequest through a readiness
 * test to one of the rewarded shows, which puts the callback in pendingReward_. GrantReward then
 * runs it, and the callback reaches the request's successAction.
 */
#include "support/FakeAdHandler.h"

#include <algorithm>
#include <utility>

namespace tv::test {

// Filters on the "Is" prefix alone, so an action whose name began that way would drop out of this
// list.
std::vector<std::string> FakeAdHandler::actions() const {
    std::vector<std::string> out;
    std::ranges::copy_if(calls_, std::back_inserter(out),
                         [](const std::string& call) { return !call.starts_with("Is"); });
    return out;
}

// Matches whole entries: "ShowMediumBanner" does not count an entry such as
// "ShowMediumBanner(BottomLeft)".
int FakeAdHandler::count(std::string_view operation) const {
    return static_cast<int>(std::ranges::count(calls_, operation));
}

// The callback stays in place after it runs, so a second call pays again until another rewarded
// show replaces it.
bool FakeAdHandler::GrantReward() {
    if (!pendingReward_) {
        return false;
    }
    pendingReward_();
    return true;
}

// The video is asked first, and when it is ready the interstitial is not asked at all, so the
// journal holds a single readiness entry. With neither ready nothing is shown, and an earlier
// pending reward stays payable.
void FakeAdHandler::showForRequest() {
    if (IsRewardedAdReady()) {
        ShowRewardedVideo(storedSuccess());
    } else if (IsRewardedInterstitialAdReady()) {
        ShowRewardedInterstitialAd(storedSuccess());
    }
}

// Looks up successAction when the reward is paid, not when the advert is shown, so the action
// stored at that moment is the one that runs. An empty action is skipped.
AdHandler::RewardUserDelegate FakeAdHandler::storedSuccess() {
    // The stored actions stay, so a test can also run the fail action of the same request.
    return [self = core::Ref<FakeAdHandler>(this)] {
        if (self && self->successAction) {
            self->successAction();
        }
    };
}

bool FakeAdHandler::query(std::string_view operation, bool answer) {
    record(operation);
    return answer;
}

void FakeAdHandler::record(std::string_view operation) {
    calls_.emplace_back(operation);
}

bool FakeAdHandler::IsInterstitialAdReady() {
    return query("IsInterstitialAdReady", ready.interstitial);
}
void FakeAdHandler::ShowInterstitialAd() {
    record("ShowInterstitialAd");
}
void FakeAdHandler::showWaitInterstitial() {
    record("showWaitInterstitial");
}
void FakeAdHandler::LoadInterstitialAd() {
    record("LoadInterstitialAd");
}
bool FakeAdHandler::IsSmallFirstBannerReady() {
    return query("IsSmallFirstBannerReady", ready.smallFirstBanner);
}
void FakeAdHandler::Load_SmallBanner1() {
    record("Load_SmallBanner1");
}
void FakeAdHandler::Show_SmallBanner1() {
    record("Show_SmallBanner1");
}
void FakeAdHandler::Hide_SmallBanner1Event() {
    record("Hide_SmallBanner1Event");
}
bool FakeAdHandler::IsSecondBannerReady() {
    return query("IsSecondBannerReady", ready.secondBanner);
}
void FakeAdHandler::Load_SmallBanner2() {
    record("Load_SmallBanner2");
}
void FakeAdHandler::Show_SmallBanner2() {
    record("Show_SmallBanner2");
}
void FakeAdHandler::Hide_SmallBanner2Event() {
    record("Hide_SmallBanner2Event");
}
bool FakeAdHandler::IsMediumBannerReady() {
    return query("IsMediumBannerReady", ready.mediumBanner);
}
void FakeAdHandler::LoadMediumBanner() {
    record("LoadMediumBanner");
}
void FakeAdHandler::ShowMediumBanner(services::AdPosition pos) {
    record(std::string("ShowMediumBanner(") + services::ToString(pos) + ")");
}
void FakeAdHandler::ShowMediumBanner() {
    record("ShowMediumBanner");
}
void FakeAdHandler::HideMediumBannerEvent() {
    record("HideMediumBannerEvent");
}
bool FakeAdHandler::IsRewardedAdReady() {
    return query("IsRewardedAdReady", ready.rewardedAd);
}
void FakeAdHandler::LoadRewardedVideo() {
    record("LoadRewardedVideo");
}
void FakeAdHandler::ShowRewardedVideo(RewardUserDelegate _delegate) {
    record("ShowRewardedVideo");
    // Both rewarded formats share this one slot, so a new show of either kind replaces a reward
    // not yet granted.
    pendingReward_ = std::move(_delegate);
}
void FakeAdHandler::LoadRewardedInterstitial() {
    record("LoadRewardedInterstitial");
}
void FakeAdHandler::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
    record("ShowRewardedInterstitialAd");
    pendingReward_ = std::move(_delegate);
}
bool FakeAdHandler::IsRewardedInterstitialAdReady() {
    return query("IsRewardedInterstitialAdReady", ready.rewardedInterstitial);
}

} // namespace tv::test
