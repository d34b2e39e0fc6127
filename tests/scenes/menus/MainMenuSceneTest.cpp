/*
 * Drives the main menu through its buttons and the back key, and checks what the player sees as
 * well as what is left behind in preferences, game constants, analytics and the ad handler. A test
 * opens the menu, usually attaches an analytics recorder afterwards so that only its own presses
 * are counted, then clicks and steps frames. Leaving for another screen takes two stages: the
 * click names the target, and the next frame runs the loading screen.
 */
#include "scenes/menus/MenuSceneFixture.h"

#include "frontend/menus/MainMenu.h"
#include "platform/core/time/Time.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/SceneNames.h"

#include <string>
#include <vector>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;

class MainMenuScene : public test::MenuSceneFixture {
protected:
    // Reads the label on screen, not the stored balance, so it also covers the number's formatting
    // and may lag a change by a frame.
    std::string cash() const { return find("CashText")->GetComponent<ui::Text>()->text; }
    bool exitClickable() const { return find("ExitButton")->GetComponent<ui::Button>()->interactable; }
};

TEST_F(MainMenuScene, FirstRunWritesTheStartingKeysAndASecondRunKeepsThem) {
    // Both values are set wrong on purpose before opening, so the checks below prove that the menu
    // itself restores them.
    core::Time::setTimeScale(0.0f);
    GameConstants::isGP = true;
    open(SceneNames::kMainMenu);
    EXPECT_EQ(PlayerPrefs::GetInt("unlockedLevels", 0), 1);
    // Checked by key, because reading with a default of 0 could not tell a stored zero from a
    // missing entry.
    EXPECT_TRUE(PlayerPrefs::HasKey("currency"));
    EXPECT_EQ(cash(), "0");
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameConstants::isGP);
    // The privacy notice counts as accepted at every start of the menu, without the player's input.
    EXPECT_EQ(PlayerPrefs::GetInt("privacy", 0), 1);
    EXPECT_TRUE(GameConstants::policyPanelOn);
    EXPECT_FALSE(shown("PrivacyPanel"));

    // Values that differ from the starting ones show that a second opening does not write the
    // defaults again.
    PlayerPrefs::SetInt("unlockedLevels", 4);
    PlayerPrefs::SetInt("currency", 1234567);
    open(SceneNames::kMainMenu);
    EXPECT_EQ(PlayerPrefs::GetInt("unlockedLevels", 0), 4);
    EXPECT_EQ(cash(), "1,234,567");
}

TEST_F(MainMenuScene, ButtonsHandOffWithTheMenusEvents) {
    struct Case {
        const char* button;
        const char* target;
        const char* event;
        bool garage;
    };
    // The garage and the car chooser log the same event, so only the target and garageBool tell
    // them apart. The chooser comes after the garage to show that the flag does not stay true from
    // the case before.
    for (const Case& c :
         {Case{"PlayButton", SceneNames::kModeSelection, "MainMenu_PlayBTN_Clicked", false},
          Case{"GarageButton", SceneNames::kGarageSelection, "MainMenu_GarageBTN_Clicked", true},
          Case{"CarChooserButton", SceneNames::kVehicleSelection, "MainMenu_GarageBTN_Clicked", false}}) {
        open(SceneNames::kMainMenu);
        services::AnalyticsRecorder recorder;
        ASSERT_TRUE(click(c.button)) << c.button;
        EXPECT_EQ(recorder.names(), std::vector<std::string>{c.event});
        EXPECT_EQ(handedTo(), c.target);
        EXPECT_EQ(GameConstants::garageBool, c.garage) << c.button;
        // The hand-off is recorded during the click, but the scene changes only on the following
        // frame.
        step();
        EXPECT_EQ(running(), SceneNames::kFakeLoadingScreen);
    }
}

TEST_F(MainMenuScene, StoreLinksOpenTheirPages) {
    open(SceneNames::kMainMenu);
    services::AnalyticsRecorder recorder;
    click("RateUsButton");
    click("MoreGamesButton");
    EXPECT_EQ(engine.openedUrls(),
              (std::vector<std::string>{GameConstants::rateUsLink, GameConstants::moreAppsLink}));
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"MainMenu_RateUsBTN_Clicked", "MainMenu_MoreGamesBTN_Clicked"}));
}

TEST_F(MainMenuScene, BackKeyClosesTheStoreFirstThenOpensTheExitDialog) {
    auto& ads = addAds();
    open(SceneNames::kMainMenu);
    click("StoreButton");
    EXPECT_FALSE(exitClickable());
    services::AnalyticsRecorder recorder;
    pressBack();
    EXPECT_FALSE(shown("StorePanel"));
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"MainMenu_StoreCloseBTN_Clicked"});
    // The exit button stays blocked for a while after the store closes: still at 0.15 seconds, no
    // longer at 0.25.
    runFor(0.15);
    EXPECT_FALSE(exitClickable());
    runFor(0.1);
    EXPECT_TRUE(exitClickable());

    // The settings panel does not take the back key: the exit dialog opens over it, and again when open.
    click("SettingsButton");
    pressBack();
    pressBack();
    EXPECT_TRUE(shown("ExitPanel"));
    EXPECT_TRUE(shown("SettingsPanel"));
    // One banner request for each of the two presses, as the second opens the dialog again instead
    // of closing it.
    EXPECT_EQ(ads.count("ShowMediumBanner(BottomLeft)"), 2);
    click("ExitNoButton");
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_EQ(recorder.names().back(), "MainMenu_ExitNoBTN_Clicked");
}

TEST_F(MainMenuScene, BackKeyWaitsWhileThePrivacyNoticeIsInTheWay) {
    open(SceneNames::kMainMenu);
    click("PrivacyButton");
    EXPECT_TRUE(shown("PrivacyPanel"));
    pressBack();
    EXPECT_FALSE(shown("ExitPanel"));
    // Declining hides the notice without taking it out of the way.
    click("PrivacyDeclineButton");
    pressBack();
    EXPECT_FALSE(shown("ExitPanel"));
    // Only the close button clears the way for the back key, so the notice is opened once more to
    // reach it.
    click("PrivacyButton");
    click("PrivacyCloseButton");
    pressBack();
    EXPECT_TRUE(shown("ExitPanel"));
}

TEST_F(MainMenuScene, ExitYesQuits) {
    open(SceneNames::kMainMenu);
    pressBack();
    services::AnalyticsRecorder recorder;
    click("ExitYesButton");
    // The quit is checked after a further frame, not straight after the click.
    step();
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"MainMenu_ExitYesBTN_Clicked"});
}

TEST_F(MainMenuScene, RewardedCoinsPayOncePerGrantAndNeedAnAdManager) {
    open(SceneNames::kMainMenu);
    click("RewardCoinsButton");
    step();
    // The default of -1 separates a stored balance of 0 from a missing one.
    EXPECT_EQ(PlayerPrefs::GetInt("currency", -1), 0);

    auto& ads = addAds();
    click("RewardCoinsButton");
    // A second press right after the first must not ask for another video. The same button is
    // accepted again later, once the grant has come and 0.55 seconds have passed.
    click("RewardCoinsButton");
    EXPECT_EQ(ads.count("ShowRewardedVideo"), 1);
    services::AnalyticsRecorder recorder;
    ASSERT_TRUE(ads.GrantReward());
    // The label is read a frame after the grant, when it has caught up with the new balance.
    step();
    EXPECT_EQ(cash(), "1,500");
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"MainMenu_RewardVideo_1500Coins"});
    runFor(0.55);
    click("RewardCoinsButton");
    EXPECT_EQ(ads.count("ShowRewardedVideo"), 2);
}

TEST_F(MainMenuScene, InterstitialRequestIsWrittenWithOrWithoutAnAdManager) {
    open(SceneNames::kMainMenu);
    auto* menu = core::FindObjectOfType<MainMenu>();
    ASSERT_NE(menu, nullptr);
    // Without an ad manager the request must still be stored and the call must return normally;
    // the second call, with one present, also reaches the handler, which therefore counts one.
    menu->showInterstialAd();
    EXPECT_EQ(PlayerPrefs::GetInt("loadInterstitialAD", 0), SceneHandOff::AdRequestPending);
    auto& ads = addAds();
    menu->showInterstialAd();
    EXPECT_EQ(ads.count("showWaitInterstitial"), 1);
}

} // namespace
} // namespace tv::scenes
