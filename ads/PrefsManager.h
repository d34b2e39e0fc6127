#pragma once

namespace tv {

// The ads-off switch as a pair of calls. Nothing calls them: every advert operation reads the preference
// "RemoveAds" itself.
class PrefsManager {
public:
    // True while adverts are on ("RemoveAds" is 0).
    static bool GetAdsStatus();
    static void SetAdsStatus(int value);

private:
    static constexpr const char* RemoveAds = "RemoveAds";
};

} // namespace tv
