#include "window/WindowFixture.h"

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
    EXPECT_FALSE(shown("StorePanel"));
    EXPECT_TRUE(shown("DailyRewardsWindow"));

    clickOn("DailyRewardsCrossButton");
    ASSERT_FALSE(shown("DailyRewardsWindow"));
    clickOn("ExitButton");
    ASSERT_TRUE(shown("ExitPanel"));
    // The rating prompt the exit dialog brings goes first; the dialog stays.
    if (shown("RatingPanel")) {
        clickOn("RatingCloseButton");
    }
    ASSERT_TRUE(shown("ExitPanel"));
    clickOn("RateUsButton");
    EXPECT_FALSE(recorder.contains("MainMenu_RateUsBTN_Clicked"));
    EXPECT_TRUE(shown("ExitPanel"));

    // Once the dialog is closed the same button answers.
    clickOn("ExitNoButton");
    ASSERT_FALSE(shown("ExitPanel"));
    clickOn("RateUsButton");
    EXPECT_TRUE(recorder.contains("MainMenu_RateUsBTN_Clicked"));
}

} // namespace
} // namespace tv::test
