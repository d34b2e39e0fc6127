#pragma once

#include "platform/core/objects/Ref.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace tv {

class AdHandler;

// A process-wide fallback event of one ad kind: a list of calls to an ad manager's load operation, which
// the kind's failure handler raises so that the load runs again on the lower unit. Adding appends, also
// when an equal entry is there; removing takes out the last equal entry (same operation on the same
// manager); raising calls every entry in the order added, skipping managers that are gone. Add and remove
// are atomic, so they are safe from any thread.
class FallbackEvent {
public:
    using Operation = void (AdHandler::*)();

    void Add(AdHandler& target, Operation operation);
    void Remove(AdHandler& target, Operation operation);
    void Raise() const;
    std::size_t size() const;
    // Empties the list, as a fresh process has it (tests).
    void Clear();

private:
    struct Entry {
        const AdHandler* identity; // compared only, never followed
        core::Ref<AdHandler> target;
        Operation operation;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace tv
