/*
 * Simulates the consent flow as requests whose outcome is worked out when the answer falls due,
 * not when the call is made. An update sets the status and form availability, loading checks that
 * availability, and showing can turn Required into Obtained. Delayed answers wait in a queue that
 * is drained after LateUpdate.
 */
#include "platform/services/consent/ConsentService.h"

#include "platform/core/engine/Engine.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tv::services {

ConsentService::ConsentService(core::Engine& engine) : engine_(engine) {}

void ConsentService::answer(std::function<void()> call) {
    if (latencyFrames <= 0) {
        call();
        return;
    }
    // With a latency of 1, a call made in frame 100 is due in frame 101.
    answers_.push_back(
        Answer{engine_.frameTime().frameCount + static_cast<std::uint64_t>(latencyFrames), std::move(call)});
}

void ConsentService::Update(const ConsentRequestParameters& parameters,
                            std::function<void(std::optional<FormError>)> done) {
    ++updates_;
    lastParameters_ = parameters;
    answer([this, parameters, done = std::move(done)] {
        // Injected errors are read at answer time, so one set while the request is pending still
        // applies. The status then stays as it was.
        if (updateError) {
            done(updateError);
            return;
        }
        const DebugGeography forced = parameters.debugSettings.geography;
        // A forced geography overrides the device's region in both directions.
        const bool inEea = forced == DebugGeography::Disabled ? deviceInEea : forced == DebugGeography::EEA;
        status_ = !inEea          ? ConsentStatus::NotRequired
                  : consentGiven_ ? ConsentStatus::Obtained
                                  : ConsentStatus::Required;
        formAvailable_ = inEea && formOffered;
        done(std::nullopt);
    });
}

void ConsentService::LoadForm(std::function<void(std::optional<FormError>)> done) {
    ++loads_;
    answer([this, done = std::move(done)] {
        if (loadError) {
            done(loadError);
        } else if (!formAvailable_) {
            done(FormError{1, "No consent form is available; update the consent information first."});
        } else {
            done(std::nullopt);
        }
    });
}

void ConsentService::ShowForm(std::function<void(std::optional<FormError>)> done) {
    ++shows_;
    answer([this, done = std::move(done)] {
        if (showError) {
            done(showError);
            return;
        }
        // The player answers the form: dismisses it, or consents.
        if (dismissalsBeforeConsent > 0) {
            --dismissalsBeforeConsent;
        } else if (status_ == ConsentStatus::Required) {
            consentGiven_ = true;
            status_ = ConsentStatus::Obtained;
        }
        done(std::nullopt);
    });
}

void ConsentService::AfterLateUpdate() {
    const std::uint64_t frame = engine_.frameTime().frameCount;
    // Pending answers move to the front and due ones to the back, both in call order.
    auto due = std::stable_partition(answers_.begin(), answers_.end(),
                                     [frame](const Answer& a) { return a.frame > frame; });
    // Due answers leave the queue before they run, because a callback may make a new request and
    // grow answers_ during the loop.
    std::vector<Answer> ready(std::make_move_iterator(due), std::make_move_iterator(answers_.end()));
    answers_.erase(due, answers_.end());
    for (Answer& a : ready) {
        a.call();
    }
}

} // namespace tv::services
