/*
 * Forwards loading and showing to the current engine's consent service; the form object itself
 * holds no state.
 */
#include "platform/services/consent/ConsentForm.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/consent/ConsentService.h"

namespace tv::services {

void ConsentForm::Load(LoadCallback onLoaded) {
    core::Engine::current().system<ConsentService>().LoadForm([onLoaded = std::move(onLoaded)](auto error) {
        // Moving from an optional leaves it engaged, so the test holds whichever argument is
        // evaluated first.
        onLoaded(error ? nullptr : std::make_shared<ConsentForm>(), std::move(error));
    });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed) {
    core::Engine::current().system<ConsentService>().ShowForm(std::move(onDismissed));
}

} // namespace tv::services
