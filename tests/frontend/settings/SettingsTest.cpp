/*
 * Checks how a player's choice or the device's memory ends up in the global quality and control
 * settings. The settings panel stores choices from 1 to 3, marks the matching option and applies a
 * fixed table. In a driving scene the graphics chooser then lays its memory tier over the panel's
 * quality, provided it still exists. The chooser also applies that tier by itself one second after
 * it starts, and RamStatus picks from its own tiers on its first frame. Results land in static
 * settings, so tests first set a value that the expected outcome cannot be confused with.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "frontend/settings/RamStatus.h"
#include "frontend/settings/Settings.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/GraphicsSettingsManager.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/settings/QualitySettings.h"
#include "platform/render/settings/SystemInfo.h"
#include "state/GameConstants.h"

#include <array>
#include <string>

namespace tv {
namespace {

using packages::CarSettings;
using packages::OnScreenControlType;
using prefs::PlayerPrefs;
using render::QualitySettings;
using render::ShadowQuality;
using render::ShadowResolution;
using render::SystemInfo;

// Builds the panel and, on request, a driving scene around it. A test calls step() itself after
// building, because the panel reads the stored choices on its first frame; preferences and marks
// can be changed until then.
class SettingsPanel : public test::EngineFixture {
protected:
    // Index i holds the mark of option i + 1, as choices are stored from 1.
    std::array<core::GameObject*, 3> qualityMarks{};
    std::array<core::GameObject*, 3> controlMarks{};

    void SetUp() override {
        // Both hold static state, which a previous test may have changed; TearDown clears it again
        // for whichever suite runs next.
        GameConstants::ResetForTests();
        CarSettings::ResetForTests();
    }
    void TearDown() override {
        GameConstants::ResetForTests();
        CarSettings::ResetForTests();
    }

    Settings& addPanel() {
        // Stays open until the return, so the panel has its marks before its construction is
        // completed.
        core::Engine::BuildScope scope(engine);
        auto& panel = make("Settings").AddComponent<Settings>();
        for (std::size_t i = 0; i < 3; ++i) {
            qualityMarks[i] = &make("Quality" + std::to_string(i));
            controlMarks[i] = &make("Controls" + std::to_string(i));
            panel.QualitySetting[i] = qualityMarks[i];
            panel.ControlsSettings[i] = controlMarks[i];
        }
        return panel;
    }

    // Returns the number of the one active mark, 0 when none is active and -1 when several are.
    // With marks 1 and 3 on, `which` becomes 1 and then -1; with all three on it stays at -1,
    // since it is no longer 0.
    static int shown(const std::array<core::GameObject*, 3>& marks) {
        int which = 0;
        for (int i = 0; i < 3; ++i) {
            if (marks[static_cast<std::size_t>(i)]->activeSelf()) {
                which = which == 0 ? i + 1 : -1;
            }
        }
        return which;
    }

    // A driving scene: a manager with a chooser and its two cameras.
    GraphicsSettingsManager& addDrivingScene() {
        auto& manager = make("GamePlayManager").AddComponent<GamePlayManager>();
        auto& chooser = make("GraphicsSettings").AddComponent<GraphicsSettingsManager>();
        auto& camera1 = make("Cam1");
        camera1.AddComponent<render::Camera>();
        auto& camera2 = make("Cam2");
        camera2.AddComponent<render::Camera>();
        chooser.cam1 = &camera1;
        chooser.cam2 = &camera2;
        // The link through which the chooser is reached from the manager. A test that leaves it
        // out sees the panel's own quality survive.
        manager.GSM = &chooser;
        return chooser;
    }

    // The holder must be alive and carry a Camera, since neither is checked before use.
    static float farClip(const core::Ref<core::GameObject>& holder) {
        return holder->GetComponent<render::Camera>()->farClipPlane();
    }
};

TEST_F(SettingsPanel, FreshStoreAppliesAndStoresTouchButtonsAndLowestQuality) {
    // Starts from a different control, so TouchButtons must have been applied by the panel and not
    // merely left in place.
    CarSettings::Instance().onScreenControlType = OnScreenControlType::Tilt;
    addPanel();
    step();
    // The fallback of 0 is no valid choice, so reading 1 proves that the default was written to
    // the store and not just used.
    EXPECT_EQ(PlayerPrefs::GetInt("controlsSettings", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("qualtitysSettings", 0), 1);
    EXPECT_EQ(shown(controlMarks), 1);
    EXPECT_EQ(shown(qualityMarks), 1);
    EXPECT_EQ(CarSettings::Instance().onScreenControlType, OnScreenControlType::TouchButtons);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::Low);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
}

TEST_F(SettingsPanel, EachChoiceMarksItsOptionAndAppliesItsTable) {
    struct Case {
        int val;
        OnScreenControlType control;
        int level;
        ShadowResolution resolution;
        ShadowQuality shadows;
    };
    // Choice numbers do not follow the quality levels: choices 1, 2 and 3 give levels 4, 3 and 5.
    // Choices 2 and 3 share hard shadows and differ in resolution.
    const Case cases[] = {
        {1, OnScreenControlType::TouchButtons, 4, ShadowResolution::Low, ShadowQuality::Disable},
        {2, OnScreenControlType::SteeringWheel, 3, ShadowResolution::Medium, ShadowQuality::HardOnly},
        {3, OnScreenControlType::Tilt, 5, ShadowResolution::High, ShadowQuality::HardOnly},
    };
    Settings& panel = addPanel();
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.val);
        panel.controlsSetup(c.val);
        panel.qualitySetup(c.val);
        // Also proves that the previous option was switched off, because two active marks would
        // give -1.
        EXPECT_EQ(shown(controlMarks), c.val);
        EXPECT_EQ(shown(qualityMarks), c.val);
        EXPECT_EQ(PlayerPrefs::GetInt("controlsSettings", 0), c.val);
        EXPECT_EQ(PlayerPrefs::GetInt("qualtitysSettings", 0), c.val);
        EXPECT_EQ(CarSettings::Instance().onScreenControlType, c.control);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(QualitySettings::shadowResolution(), c.resolution);
        EXPECT_EQ(QualitySettings::shadows(), c.shadows);
    }
}

TEST_F(SettingsPanel, StoredChoicesAreAppliedOnFirstFrameAndDefaultRestoresThem) {
    PlayerPrefs::SetInt("controlsSettings", 2);
    PlayerPrefs::SetInt("qualtitysSettings", 3);
    Settings& panel = addPanel();
    step();
    EXPECT_EQ(shown(controlMarks), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    // Goes back to option 1 for both settings, not to the stored pair 2 and 3, and applies it at
    // once: the level drops from 5 to 4.
    panel.SetDefault();
    EXPECT_EQ(PlayerPrefs::GetInt("controlsSettings", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("qualtitysSettings", 0), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
}

TEST_F(SettingsPanel, OutOfRangeStoredValuesLeaveEverythingAsItWas) {
    // One value lies above the range 1 to 3 and one below it. A stored 0 is not the same as a
    // missing key: the missing key becomes choice 1, whereas the 0 is left alone.
    PlayerPrefs::SetInt("controlsSettings", 4);
    PlayerPrefs::SetInt("qualtitysSettings", 0);
    CarSettings::Instance().onScreenControlType = OnScreenControlType::SteeringWheel;
    // No choice leads to level 1, so finding it unchanged shows that nothing was applied.
    QualitySettings::SetQualityLevel(1);
    addPanel();
    // New objects are active, so the marks are cleared first; a result of 0 then means that the
    // panel switched none of them on.
    for (auto* m : controlMarks) {
        m->SetActive(false);
    }
    step();
    EXPECT_EQ(shown(controlMarks), 0);
    EXPECT_EQ(CarSettings::Instance().onScreenControlType, OnScreenControlType::SteeringWheel);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("controlsSettings", 0), 4);
}

TEST_F(SettingsPanel, EmptyMarksAreSkipped) {
    Settings& panel = addPanel();
    panel.ControlsSettings = {};
    // Choice 2 has to mark this empty slot. The other two marks must still go off and level 3 must
    // still be applied.
    panel.QualitySetting[1] = nullptr;
    step();
    panel.qualitySetup(2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_FALSE(qualityMarks[0]->activeSelf());
    EXPECT_FALSE(qualityMarks[2]->activeSelf());
}

TEST_F(SettingsPanel, InDrivingSceneTheMemoryTierOverridesAQualityChoiceAtOnce) {
    // 7900 / 1024 is about 7.7, logged as 7 GB because the fraction is dropped. That is below the
    // 8192 MB tier, so the hard-shadow tier applies.
    SystemInfo::SetSystemMemorySize(7900);
    GraphicsSettingsManager& chooser = addDrivingScene();
    Settings& panel = addPanel();
    step();
    // The override depends on the game being in play, so the test stops here if the driving scene
    // has not set this flag.
    ASSERT_TRUE(GameConstants::isGP);
    // Only one frame has passed, so the chooser's own one-second delay is still running. The lines
    // captured from here on come from the panel's call.
    test::LogCapture log;
    panel.qualitySetup(3);
    EXPECT_EQ(PlayerPrefs::GetInt("qualtitysSettings", 0), 3);
    // Choice 3 alone would give level 5. The tier's 4 wins on screen, while the stored preference
    // above stays 3.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::High);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 20.0f);
    EXPECT_FLOAT_EQ(farClip(chooser.cam1), 350.0f);
    EXPECT_FLOAT_EQ(farClip(chooser.cam2), 150.0f);
    EXPECT_TRUE(log.contains("Device RAM: 7 GB - Enabling hard shadows."));
    EXPECT_TRUE(log.contains("Hard Shadows Enabled"));
}

TEST_F(SettingsPanel, DrivingSceneWithoutChooserKeepsThePanelsChoice) {
    make("GamePlayManager").AddComponent<GamePlayManager>();
    Settings& panel = addPanel();
    step();
    panel.qualitySetup(2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
}

// The panel holds the chooser's offer from its start; a chooser gone since then is not called.
TEST_F(SettingsPanel, AChooserGoneSinceThePanelStartedKeepsThePanelsChoice) {
    SystemInfo::SetSystemMemorySize(7900);
    GraphicsSettingsManager& chooser = addDrivingScene();
    Settings& panel = addPanel();
    step();
    core::Destroy(&chooser.gameObject());
    // Lets the destruction take effect before the panel is used. The memory tier would have given
    // level 4, so level 3 below shows that the chooser was not called.
    step();
    panel.qualitySetup(2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::Medium);
}

// Adds nothing to the panel fixture; it gives these tests a suite name of their own while they
// reuse its resets and farClip().
class GraphicsChooser : public SettingsPanel {};

TEST_F(GraphicsChooser, AppliesItsMemoryTierOneSecondAfterStart) {
    struct Case {
        int megabytes;
        int level;
        ShadowResolution resolution;
        ShadowQuality shadows;
        float distance;
        float clip1;
        float clip2;
        const char* line;
        const char* result;
    };
    // The sizes sit on the tier edges: 8192 and 6144 already belong to the higher tier, while 6143
    // falls to the default one. 6143 / 1024 is just under 6, hence the 5 GB in its line.
    const Case cases[] = {
        {8192, 5, ShadowResolution::VeryHigh, ShadowQuality::All, 10.0f, 400.0f, 250.0f,
         "Device RAM: 8 GB - Enabling soft shadows.", "Soft Shadows Enabled"},
        {6144, 4, ShadowResolution::High, ShadowQuality::HardOnly, 20.0f, 350.0f, 150.0f,
         "Device RAM: 6 GB - Enabling hard shadows.", "Hard Shadows Enabled"},
        {6143, 4, ShadowResolution::High, ShadowQuality::HardOnly, 30.0f, 200.0f, 130.0f,
         "Device RAM: 5 GB - Default graphics settings applied.", "Lowest Graphics Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megabytes);
        SystemInfo::SetSystemMemorySize(c.megabytes);
        // No tier uses level 0, so the check after 0.9 s can tell that nothing has been applied
        // yet.
        QualitySettings::SetQualityLevel(0);
        auto& chooser = make("GraphicsSettings").AddComponent<GraphicsSettingsManager>();
        auto& camera1 = make("Cam1");
        camera1.AddComponent<render::Camera>();
        chooser.cam1 = &camera1;
        test::LogCapture log;
        runFor(0.9);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
        runFor(0.2);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(QualitySettings::shadowResolution(), c.resolution);
        EXPECT_EQ(QualitySettings::shadows(), c.shadows);
        EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), c.distance);
        EXPECT_FLOAT_EQ(farClip(chooser.cam1), c.clip1);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(log.contains(c.result));
        // Removes this case's objects before the next one, so two choosers never run against the
        // same global settings.
        core::Destroy(&chooser.gameObject());
        core::Destroy(&camera1);
        step();
    }
}

TEST_F(GraphicsChooser, CameraReferencesLeftEmptyOrWithoutCameraAreSkipped) {
    auto& chooser = make("GraphicsSettings").AddComponent<GraphicsSettingsManager>();
    // cam1 stays null and cam2 names an object without a Camera; both must be passed over without
    // stopping the rest of the tier.
    chooser.cam2 = &make("NoCamera");
    SystemInfo::SetSystemMemorySize(2048);
    // Called directly, which skips the one-second wait. 2048 MB falls into the default tier, with
    // its shadow distance of 30.
    chooser.startGRAPHICS();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 30.0f);
}

TEST_F(GraphicsChooser, RamStatusPicksItsTierWithStrictBounds) {
    struct Case {
        int megabytes;
        int level;
        ShadowQuality shadows;
        const char* first;
        std::string second;
    };
    // 3072 is still low and 3073 is medium; 6143 is still medium and 6144 is highest. The message
    // changes its wording only at the upper bound.
    const Case cases[] = {
        {3072, 0, ShadowQuality::Disable, "LowSettings", "LessThanRequired RAM : 3072"},
        {3073, 2, ShadowQuality::Disable, "MediumSettings", "LessThanRequired RAM : 3073"},
        {6143, 2, ShadowQuality::Disable, "MediumSettings", "LessThanRequired RAM : 6143"},
        {6144, 5, ShadowQuality::All, "HighestSettings", "MoreThanRequired RAM : 6144"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megabytes);
        SystemInfo::SetSystemMemorySize(c.megabytes);
        test::LogCapture log;
        RamStatus* status = nullptr;
        {
            // Thresholds from the scene are overwritten when the object is created.
            core::Engine::BuildScope scope(engine);
            status = &make("RamStatus").AddComponent<RamStatus>();
            // With 1 and 2 kept as limits, even 3072 MB would count as a large device, so the low
            // and medium cases would fail.
            status->deviceMemNeededForLowerDevices = 1;
            status->deviceMemNeededForMediumDevices = 2;
        }
        // Both values are already in place when the scope closes, before any frame has run; the
        // quality itself is checked after the step.
        EXPECT_EQ(status->deviceMem, c.megabytes);
        EXPECT_EQ(status->deviceMemNeededForLowerDevices, 3072);
        step();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(QualitySettings::shadows(), c.shadows);
        const auto lines = log.lines();
        // Guards the index below: with fewer than two lines the unsigned subtraction would wrap
        // around.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2].text, c.first);
        EXPECT_EQ(lines.back().text, c.second);
        core::Destroy(&status->gameObject());
        step();
    }
}

} // namespace
} // namespace tv
