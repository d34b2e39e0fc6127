#include "scenes/menus/MenuSceneFixture.h"
#include "support/LogCapture.h"

#include "platform/services/consent/ConsentService.h"
#include "state/SceneNames.h"

namespace tv::scenes {
namespace {

using services::ConsentService;
using services::ConsentStatus;
using services::FormError;

// The main menu's consent request, answered by the ad network's simulated consent module.
class ConsentScene : public test::MenuSceneFixture {
protected:
    ConsentService& consent() { return engine.system<ConsentService>(); }
};

TEST_F(ConsentScene, FormComesBackWhileConsentIsStillRequired) {
    consent().dismissalsBeforeConsent = 3;
    open(SceneNames::kMainMenu);
    step(30);
    EXPECT_EQ(consent().updateCount(), 1);
    EXPECT_EQ(consent().showCount(), 4);
    EXPECT_EQ(consent().status(), ConsentStatus::Obtained);
    const auto& asked = consent().lastParameters();
    EXPECT_FALSE(asked.tagForUnderAgeOfConsent);
    EXPECT_EQ(asked.debugSettings.geography, services::DebugGeography::EEA);
    EXPECT_TRUE(asked.debugSettings.testDeviceHashedIds.empty());
}

// A module that answers inside the call would nest show, dismissal and load in one another for as long as
// the player dismisses the form; the flow asks again on the next frame instead, so the stack stays flat.
TEST_F(ConsentScene, AFormThatAnswersAtOnceIsAskedAgainOncePerFrame) {
    consent().latencyFrames = 0;
    consent().dismissalsBeforeConsent = 1'000'000;
    open(SceneNames::kMainMenu);
    step(30);
    EXPECT_GE(consent().showCount(), 25);
    EXPECT_LE(consent().showCount(), 35);
    EXPECT_EQ(consent().status(), ConsentStatus::Required);
}

TEST_F(ConsentScene, AnErrorEndsTheFlowWithALogLine) {
    struct Case {
        std::optional<FormError> ConsentService::*error;
        int loads;
        int shows;
    };
    for (const Case& c : {Case{&ConsentService::updateError, 0, 0}, Case{&ConsentService::loadError, 1, 0},
                          Case{&ConsentService::showError, 1, 1}}) {
        ConsentService& module = consent();
        const int loads = module.loadCount();
        const int shows = module.showCount();
        module.*c.error = FormError{7, "refused"};
        test::LogCapture log;
        open(SceneNames::kMainMenu);
        step(30);
        EXPECT_TRUE(log.containsError("refused"));
        EXPECT_EQ(module.loadCount() - loads, c.loads);
        EXPECT_EQ(module.showCount() - shows, c.shows);
        module.*c.error = std::nullopt;
    }
}

} // namespace
} // namespace tv::scenes
