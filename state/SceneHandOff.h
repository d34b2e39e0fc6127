#pragma once

#include "state/SceneNames.h"

#include <string>

namespace tv {

// The way nearly every screen leaves: the target goes into the preference "sceneName" and the scene-change
// screen "FakeLoadingScreen" opens, shows its bar and advert, then loads the target. It lives beside the
// shared game state because the driving scene and the menus both leave through it.
class SceneHandOff {
public:
    static constexpr const char* kLoadingScene = SceneNames::kFakeLoadingScreen;
    static constexpr const char* kSceneNameKey = "sceneName";
    static constexpr const char* kShowIntersKey = "showInters";
    static constexpr const char* kLoadInterstitialKey = "loadInterstitialAD";
    // The value 5 in "showInters" or "loadInterstitialAD" asks for an interstitial; consumers write 1 and 0.
    static constexpr int AdRequestPending = 5;
    // Where a scene change goes when its target is not a scene of the build: waiting on a scene that will
    // never load would leave the player stuck on a loading screen for good.
    static constexpr const char* kFallbackScene = SceneNames::kMainMenu;

    static void loadSceneViaLoadingScreen(const std::string& target);
};

} // namespace tv
