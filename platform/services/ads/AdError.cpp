/*
 * Turns an advert error's code and message into one readable line.
 */
#include "platform/services/ads/AdError.h"

#include <fmt/format.h>

namespace tv::services {

std::string AdError::ToString() const {
    return fmt::format("Code: {}, Message: {}", code, message);
}

} // namespace tv::services
