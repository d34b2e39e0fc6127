#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/sdk/FillPolicy.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::services {

// The fill policies the simulated ad networks answer by: one default and an override per ad unit id or
// placement id. Every advert fills and is watched unless told otherwise. Main thread only; get it with
// engine.system<AdInventory>().
class AdInventory final : public core::EngineSystem {
public:
    explicit AdInventory(core::Engine& engine);

    FillPolicy defaultPolicy;

    void Set(const std::string& unitId, FillPolicy policy) { overrides_[unitId] = policy; }
    void Clear(const std::string& unitId) { overrides_.erase(unitId); }
    const FillPolicy& PolicyFor(const std::string& unitId) const;

    // The command line's form: comma-separated items, each a policy (the default) or UNIT=POLICY (one unit),
    // as in "fill@1,banner-low=nofill". Nothing changes, and `error` says why, when an item is wrong or
    // empty.
    bool Configure(std::string_view text, std::string& error);
    // Whether the command line's `text` is a non-empty list that Configure would take and that names only
    // units of `knownUnits`, without changing anything.
    static bool Check(std::string_view text, const std::vector<std::string>& knownUnits, std::string& error);

private:
    static bool Read(std::string_view text, const std::vector<std::string>* knownUnits,
                     FillPolicy& newDefault, std::map<std::string, FillPolicy, std::less<>>& newOverrides,
                     std::string& error);
    // One item: a policy for every unit, or UNIT=POLICY.
    static bool ReadItem(std::string_view item, const std::vector<std::string>* knownUnits,
                         FillPolicy& newDefault, std::map<std::string, FillPolicy, std::less<>>& newOverrides,
                         std::string& error);

    std::map<std::string, FillPolicy, std::less<>> overrides_;
};

} // namespace tv::services
