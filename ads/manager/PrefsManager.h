#pragma once

namespace tv {

// The ads-off switch, the preference "RemoveAds": every advert operation reads it through here.
class PrefsManager {
public:
    // True while adverts are on ("RemoveAds" is 0).
    static bool GetAdsStatus();
    static void SetAdsStatus(int value);

private:
    static constexpr const char* RemoveAds = "RemoveAds";
};

} // namespace tv
