/*
 * Drives the consent flow through its static interface, ConsentInformation and ConsentForm, while
 * the ConsentService system of the same engine is set up to decide the answers. Each test first
 * updates the consent information, then reads the status or loads a form. Answers come through
 * callbacks on a later step, so every request is followed by one before its outcome is checked.
 */
#include "platform/services/consent/ConsentService.h"
#include "platform/services/consent/ConsentForm.h"
#include "platform/services/consent/ConsentInformation.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tv::services {
namespace {

class ConsentServiceTest : public test::EngineFixture {
protected:
    ConsentService& consent = engine.system<ConsentService>();

    ConsentRequestParameters eea() const {
        ConsentRequestParameters parameters;
        parameters.debugSettings.geography = DebugGeography::EEA;
        return parameters;
    }
    // Returns the error of the update, or nothing on success. The result starts out as an error,
    // so a callback that never runs looks like a failure and not a success. The callback writes to
    // a local by reference, so it has to run within the single step made here.
    std::optional<FormError> update(const ConsentRequestParameters& parameters) {
        std::optional<FormError> result{FormError{-1, "no answer"}};
        ConsentInformation::Update(parameters,
                                   [&](std::optional<FormError> error) { result = std::move(error); });
        step();
        return result;
    }
};

TEST_F(ConsentServiceTest, TheEuropeanAreaRequiresConsentUntilThePlayerGivesIt) {
    ASSERT_FALSE(update(eea()));
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Required);
    ASSERT_TRUE(ConsentInformation::IsConsentFormAvailable());

    // The first Show is to end without consent and the second with it, which lets one form cover
    // both outcomes.
    consent.dismissalsBeforeConsent = 1;
    std::shared_ptr<ConsentForm> form;
    ConsentForm::Load([&](auto loaded, auto error) {
        EXPECT_FALSE(error);
        form = std::move(loaded);
    });
    EXPECT_FALSE(form) << "the module answers on a later frame";
    step();
    ASSERT_TRUE(form);
    int dismissed = 0;
    form->Show([&](auto) { ++dismissed; });
    step();
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Required) << "dismissed without consent";
    form->Show([&](auto) { ++dismissed; });
    step();
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Obtained);
    // A second update for the same area must not throw the status back to Required.
    ASSERT_FALSE(update(eea()));
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Obtained) << "consent is remembered";
}

TEST_F(ConsentServiceTest, OutsideTheAreaNothingIsRequiredAndNoFormLoads) {
    ASSERT_FALSE(update(ConsentRequestParameters{}));
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    // Starts empty, so finding an error after the step also proves that the callback ran.
    std::optional<FormError> error;
    ConsentForm::Load([&](auto form, auto e) {
        EXPECT_FALSE(form);
        error = std::move(e);
    });
    step();
    EXPECT_TRUE(error);
}

TEST_F(ConsentServiceTest, InjectedErrorsReachTheCallbacks) {
    consent.updateError = FormError{2, "offline"};
    const auto error = update(eea());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(), "Consent error 2: offline");
    // A failed update leaves the status undecided, even though the parameters name an area where
    // consent would be required.
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Unknown);
}

} // namespace
} // namespace tv::services
