/*
 * Collects a step's contact points and merges them with the pairs of the previous step to find
 * what began, lasted or ended. Add only appends, so a step is BeginStep, the Adds, then Compare,
 * which sorts the points, groups them by pair and walks both sorted lists side by side. The pairs
 * found then become the previous ones for the next step.
 */
#include "platform/physics/contacts/ContactTracker.h"

#include <algorithm>

namespace tv::physics {

void ContactTracker::BeginStep() {
    entries_.clear();
}

void ContactTracker::Add(Collider& a, std::uint32_t idA, Collider& b, std::uint32_t idB, bool trigger,
                         glm::vec3 point, glm::vec3 normalTowardA, float separation) {
    const auto order = static_cast<std::uint32_t>(entries_.size());
    // The lower id goes first, so a pair has one key whichever way round it is reported. For a = 7
    // and b = 3, the key holds 3 above 7, b becomes the first collider and the normal is flipped
    // to point toward it.
    if (idA < idB) {
        entries_.push_back({Key(idA, idB), order, &a, &b, trigger, {point, normalTowardA, separation}});
    } else {
        entries_.push_back({Key(idB, idA), order, &b, &a, trigger, {point, -normalTowardA, separation}});
    }
}

std::vector<ContactTracker::Event> ContactTracker::Compare() {
    // A pair's points stay in the order they were found. Sorting on the order too keeps them so without the
    // buffer a stable sort takes every step.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    std::vector<Pair>& current = current_;
    current.clear();
    std::vector<Event> events;
    // This is enough for the worst case: each point yields at most one enter or stay, and each
    // previous pair at most one exit.
    events.reserve(entries_.size() + previous_.size());
    auto old = previous_.begin();
    // Both lists ascend by key, so previous pairs below the current key have ended. With previous
    // keys 2 and 5 and current keys 5 and 8, the events are exit 2, stay 5, enter 8.
    auto exitBefore = [&](std::uint64_t key) {
        for (; old != previous_.end() && old->key < key; ++old) {
            events.push_back({Phase::Exit, old->first, old->second, old->trigger, {}});
        }
    };
    for (std::size_t i = 0; i < entries_.size();) {
        const Entry& head = entries_[i];
        exitBefore(head.key);
        bool known = false;
        if (old != previous_.end() && old->key == head.key) {
            // A collider that turned into a trigger (or back) ends one kind of contact and starts the other.
            known = old->trigger == head.trigger;
            if (!known) {
                events.push_back({Phase::Exit, old->first, old->second, old->trigger, {}});
            }
            ++old;
        }
        Event event{known ? Phase::Stay : Phase::Enter, head.first, head.second, head.trigger, {}};
        for (; i < entries_.size() && entries_[i].key == head.key; ++i) {
            event.touches.push_back(entries_[i].touch);
        }
        // Pairs are appended in key order, which gives the next step the sorted list its merge
        // relies on. The first point found decides the trigger flag of the whole pair.
        current.push_back({head.key, head.first, head.second, head.trigger});
        events.push_back(std::move(event));
    }
    for (; old != previous_.end(); ++old) {
        events.push_back({Phase::Exit, old->first, old->second, old->trigger, {}});
    }
    previous_.swap(current);
    entries_.clear();
    return events;
}

void ContactTracker::Forget(std::uint32_t colliderId) {
    // The lower id sits in the upper half of the key and the higher id in the lower half, so both
    // are compared. Erasing keeps the rest sorted.
    std::erase_if(previous_, [colliderId](const Pair& pair) {
        return static_cast<std::uint32_t>(pair.key >> 32) == colliderId ||
               static_cast<std::uint32_t>(pair.key & 0xffffffffu) == colliderId;
    });
}

} // namespace tv::physics
