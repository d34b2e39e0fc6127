/*
 * Turns policy text into a default and per-unit overrides, then answers which applies to a unit.
 * Configure and Check share one parser that writes into containers its caller supplies, so a
 * failure halfway through never reaches the live settings.
 */
#include "platform/services/AdInventory.h"

#include <fmt/format.h>

namespace tv::services {

AdInventory::AdInventory(core::Engine& /*engine*/) {}

// The reference points into this object, so don't hold it across a Clear of that unit.
const FillPolicy& AdInventory::PolicyFor(const std::string& unitId) const {
    const auto found = overrides_.find(unitId);
    return found != overrides_.end() ? found->second : defaultPolicy;
}

bool AdInventory::Check(std::string_view text, std::string& error) {
    FillPolicy scratchDefault;
    std::map<std::string, FillPolicy, std::less<>> scratch;
    return Read(text, scratchDefault, scratch, error);
}

bool AdInventory::Configure(std::string_view text, std::string& error) {
    // Starting from copies keeps the default and overrides that the text doesn't mention.
    FillPolicy newDefault = defaultPolicy;
    std::map<std::string, FillPolicy, std::less<>> newOverrides = overrides_;
    if (!Read(text, newDefault, newOverrides, error)) {
        return false;
    }
    defaultPolicy = newDefault;
    overrides_ = std::move(newOverrides);
    return true;
}

bool AdInventory::Read(std::string_view text, FillPolicy& newDefault,
                       std::map<std::string, FillPolicy, std::less<>>& newOverrides, std::string& error) {
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // Without the npos test, npos + 1 would wrap to 0 and the last item would be read forever.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        const std::string_view unit =
            equals == std::string_view::npos ? std::string_view() : item.substr(0, equals);
        // Tells "=fill", an error, from "fill", which has no unit because it sets the default.
        if (equals != std::string_view::npos && unit.empty()) {
            error = fmt::format("\"{}\" names no ad unit before '='", item);
            return false;
        }
        const auto policy =
            FillPolicy::Parse(equals == std::string_view::npos ? item : item.substr(equals + 1), error);
        if (!policy) {
            return false;
        }
        if (unit.empty()) {
            newDefault = *policy;
        } else {
            // A unit named twice keeps its last policy.
            newOverrides[std::string(unit)] = *policy;
        }
    }
    return true;
}

} // namespace tv::services
