/*
 * Builds one readable line from a consent error's code and message.
 */
#include "platform/services/consent/FormError.h"

#include <fmt/format.h>

namespace tv::services {

std::string FormError::ToString() const {
    return fmt::format("Consent error {}: {}", ErrorCode, Message);
}

} // namespace tv::services
