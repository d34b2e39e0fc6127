/*
 * Turns a comma-separated list of fill policies into one default and a map of overrides by unit,
 * which PolicyFor then looks up. Check and Configure share one parser: Read splits the list, and
 * ReadItem stores each item's policy in the variables the caller passed in. Check throws those
 * variables away, while Configure moves them over the stored policies once the whole list has been
 * read.
 */
#include "platform/services/sdk/AdInventory.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace tv::services {

AdInventory::AdInventory(core::Engine& /*engine*/) {}

// The result refers to stored state: copy it if it must outlast a Clear of that unit or a
// Configure.
const FillPolicy& AdInventory::PolicyFor(const std::string& unitId) const {
    const auto found = overrides_.find(unitId);
    return found != overrides_.end() ? found->second : defaultPolicy;
}

bool AdInventory::Check(std::string_view text, const std::vector<std::string>& knownUnits,
                        std::string& error) {
    if (text.empty()) {
        error = "names no fill policy";
        return false;
    }
    FillPolicy scratchDefault;
    std::map<std::string, FillPolicy, std::less<>> scratch;
    return Read(text, &knownUnits, scratchDefault, scratch, error);
}

bool AdInventory::Configure(std::string_view text, std::string& error) {
    // Working on copies that start from the current policies keeps units the list doesn't mention,
    // and a bad third item can't leave the first two applied.
    FillPolicy newDefault = defaultPolicy;
    std::map<std::string, FillPolicy, std::less<>> newOverrides = overrides_;
    if (!Read(text, nullptr, newDefault, newOverrides, error)) {
        return false;
    }
    defaultPolicy = newDefault;
    overrides_ = std::move(newOverrides);
    return true;
}

bool AdInventory::Read(std::string_view text, const std::vector<std::string>* knownUnits,
                       FillPolicy& newDefault, std::map<std::string, FillPolicy, std::less<>>& newOverrides,
                       std::string& error) {
    const std::string_view whole = text;
    bool more = !text.empty();
    while (more) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // In "fill," the comma sets more, so the loop runs once more on empty text and reports the
        // trailing comma as an empty entry.
        more = comma != std::string_view::npos;
        text = more ? text.substr(comma + 1) : std::string_view();
        if (item.empty()) {
            error = fmt::format("\"{}\" has an empty entry; separate policies with single commas", whole);
            return false;
        }
        if (!ReadItem(item, knownUnits, newDefault, newOverrides, error)) {
            return false;
        }
    }
    return true;
}

bool AdInventory::ReadItem(std::string_view item, const std::vector<std::string>* knownUnits,
                           FillPolicy& newDefault,
                           std::map<std::string, FillPolicy, std::less<>>& newOverrides, std::string& error) {
    const std::size_t equals = item.find('=');
    const bool forOneUnit = equals != std::string_view::npos;
    const std::string_view unit = forOneUnit ? item.substr(0, equals) : std::string_view();
    if (forOneUnit && unit.empty()) {
        error = fmt::format("\"{}\" names no ad unit before '='", item);
        return false;
    }
    // Configure passes null here and so takes unit names without checking them.
    if (forOneUnit && knownUnits != nullptr &&
        std::find(knownUnits->begin(), knownUnits->end(), unit) == knownUnits->end()) {
        error = fmt::format("\"{}\" is not an ad unit of the game (known: {})", unit,
                            fmt::join(*knownUnits, ", "));
        return false;
    }
    const auto policy = FillPolicy::Parse(forOneUnit ? item.substr(equals + 1) : item, error);
    if (!policy) {
        return false;
    }
    if (forOneUnit) {
        newOverrides[std::string(unit)] = *policy;
    } else {
        newDefault = *policy;
    }
    return true;
}

} // namespace tv::services
