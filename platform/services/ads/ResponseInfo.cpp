/*
 * Writes a response's id and ad unit as one line with a fixed adapter name.
 */
#include "platform/services/ads/ResponseInfo.h"

#include <fmt/format.h>

namespace tv::services {

std::string ResponseInfo::ToString() const {
    return fmt::format("ResponseId: {}, AdUnit: {}, Adapter: SimulatedAdapter", responseId, adUnitId);
}

} // namespace tv::services
