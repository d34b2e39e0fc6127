#include "window/WindowFixture.h"

#include "app/pilot/OnScreen.h"
#include "platform/core/objects/GameObject.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/ui/CanvasLayout.h"

#include <string>

namespace tv::test {
namespace {

// The main menu in the window, reached from the start-up screen, its daily rewards open over it.
class PanelOverTheMenu : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        openMainMenuUnderDailyRewards();
    }
    glm::vec2 centreOf(const std::string& name) const {
        const ui::CanvasLayout layout(glm::vec2(window->size()));
        const ui::PlacedElement* placed = layout.Find(*core::GameObject::Find(name));
        return placed != nullptr ? placed->rect.center() : glm::vec2(-1.0f);
    }
    void clickOn(const std::string& name) {
        click(centreOf(name));
        session->RunFor(0.5);
    }
};

TEST_F(PanelOverTheMenu, AClickWhereACoveredButtonStandsDoesNothing) {
    services::AnalyticsRecorder recorder;
    // The store button of the top bar lies outside the daily rewards window, under its backdrop.
    clickOn("StoreButton");
    EXPECT_FALSE(app::Shown("StorePanel"));
    EXPECT_TRUE(app::Shown("DailyRewardsWindow"));

    clickOn("DailyRewardsCrossButton");
    ASSERT_FALSE(app::Shown("DailyRewardsWindow"));
    clickOn("ExitButton");
    ASSERT_TRUE(app::Shown("ExitPanel"));
    // The rating prompt the exit dialog brings goes first; the dialog stays.
    if (app::Shown("RatingPanel")) {
        clickOn("RatingCloseButton");
    }
    ASSERT_TRUE(app::Shown("ExitPanel"));
    clickOn("RateUsButton");
    EXPECT_FALSE(recorder.contains("MainMenu_RateUsBTN_Clicked"));
    EXPECT_TRUE(app::Shown("ExitPanel"));

    // Once the dialog is closed the same button answers.
    clickOn("ExitNoButton");
    ASSERT_FALSE(app::Shown("ExitPanel"));
    clickOn("RateUsButton");
    EXPECT_TRUE(recorder.contains("MainMenu_RateUsBTN_Clicked"));
}

} // namespace
} // namespace tv::test
