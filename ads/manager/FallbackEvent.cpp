/*
 * Keeps a mutex-guarded list of load calls for Raise to replay; each entry pairs a raw address for
 * matching with a Ref that tells whether the manager still lives.
 */
#include "ads/manager/FallbackEvent.h"

#include "ads/manager/AdHandler.h"

#include <algorithm>

namespace tv {

void FallbackEvent::Add(AdHandler& target, Operation operation) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{&target, core::Ref<AdHandler>(&target), operation});
}

void FallbackEvent::Remove(AdHandler& target, Operation operation) {
    std::lock_guard lock(mutex_);
    const auto last = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
        return entry.identity == &target && entry.operation == operation;
    });
    if (last != entries_.rend()) {
        // A reverse iterator's base() lies one past its element, hence the extra step: for a match
        // at index 1, last.base() is index 2 and next(last).base() is index 1.
        entries_.erase(std::next(last).base());
    }
}

void FallbackEvent::Raise() const {
    // The calls run outside the lock on a copy: a load that runs may add to this same event.
    std::vector<Entry> entries;
    {
        std::lock_guard lock(mutex_);
        entries = entries_;
    }
    for (const Entry& entry : entries) {
        if (AdHandler* target = entry.target.get()) {
            (target->*entry.operation)();
        }
    }
}

std::size_t FallbackEvent::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void FallbackEvent::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace tv
