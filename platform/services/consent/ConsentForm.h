#pragma once

#include "platform/services/consent/FormError.h"

#include <functional>
#include <memory>
#include <optional>

namespace tv::services {

// The consent module's form: loaded, then shown; the player's answer changes the consent status.
class ConsentForm {
public:
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    // The callback runs on the main thread in a later frame with the form or the reason there is none.
    static void Load(LoadCallback onLoaded);
    // The callback runs once the player has dismissed the form.
    void Show(std::function<void(std::optional<FormError>)> onDismissed);
};

} // namespace tv::services
