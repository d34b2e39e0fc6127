/*
 * Drives the settings panel and the start-up scene and checks what reaches the car controls and
 * the render quality. A choice goes from a button into the preferences and the live settings, and
 * is read back when a panel opens in another scene. Memory size is the second input, set before
 * the scene loads.
 */
#include "scenes/menus/MenuSceneFixture.h"

#include "platform/packages/car/CarSettings.h"
#include "platform/render/settings/QualitySettings.h"
#include "platform/render/settings/SystemInfo.h"
#include "state/SceneNames.h"

namespace tv::scenes {
namespace {

using packages::CarSettings;
using packages::OnScreenControlType;
using prefs::PlayerPrefs;
using render::QualitySettings;
using render::ShadowQuality;

// The settings panel where the player meets it: in the mode screen and in the driving scene's pause panel.
class SettingsScene : public test::MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        CarSettings::ResetForTests();
    }
    void TearDown() override {
        CarSettings::ResetForTests();
        MenuSceneFixture::TearDown();
    }
};

TEST_F(SettingsScene, ChoicesAreStoredAndAppliedWhenThePanelNextOpens) {
    open(SceneNames::kModeSelection);
    click("SettingsButton");
    step();
    // No choice has been clicked yet, so opening the panel has itself stored choice 1 for both.
    // Quality choices run against the levels: choice 1 gives level 4 and choice 2, below, gives
    // level 3.
    EXPECT_EQ(PlayerPrefs::GetInt("controlsSettings", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("qualtitysSettings", 0), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    click("ControlsButton3");
    click("QualityButton2");
    EXPECT_EQ(CarSettings::Instance().onScreenControlType, OnScreenControlType::Tilt);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);

    // The live settings are wiped but the preferences kept, so tilt and level 3 can come back only
    // from the stored choices.
    CarSettings::ResetForTests();
    QualitySettings::SetQualityLevel(0);
    open(SceneNames::kMainMenu);
    click("SettingsButton");
    step();
    EXPECT_TRUE(shown("ControlsMark3"));
    EXPECT_FALSE(shown("ControlsMark1"));
    EXPECT_TRUE(shown("QualityMark2"));
    EXPECT_EQ(CarSettings::Instance().onScreenControlType, OnScreenControlType::Tilt);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
}

TEST_F(SettingsScene, PausePanelQualityChoiceGivesWayToTheMemoryTier) {
    render::SystemInfo::SetSystemMemorySize(7900);
    open(SceneNames::kGamePlay);
    ASSERT_TRUE(click("PauseButton"));
    ASSERT_TRUE(click("SettingsButton"));
    step();
    ASSERT_TRUE(click("QualityButton3"));
    EXPECT_EQ(PlayerPrefs::GetInt("qualtitysSettings", 0), 3);
    // The preference keeps the 3 that was clicked, while level and shadows follow the memory size
    // of 7900.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 20.0f);
    EXPECT_TRUE(click("SettingsBackButton"));
}

TEST_F(SettingsScene, StartUpPicksTheQualityFromTheDevicesMemory) {
    render::SystemInfo::SetSystemMemorySize(3072);
    // Starting from level 3 shows that the 0 below was set by the start-up scene.
    QualitySettings::SetQualityLevel(3);
    open(SceneNames::kStartUp);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
}

} // namespace
} // namespace tv::scenes
