/*
 * Holds delayed calls and runs those whose time has come, in order of due time. RunDue picks the
 * due entries by index, so calls_ must keep its size and order until the batch is over: Add puts
 * new entries in a side list meanwhile, and cancelling only sets a flag. Entries that are
 * cancelled or whose owner is gone are swept at the end of RunDue, and then the side list is
 * joined on.
 */
#include "platform/core/time/TimedCalls.h"

#include "platform/core/objects/Behaviour.h"

#include <algorithm>

namespace tv::core {

void TimedCalls::Add(Behaviour& owner, std::string name, double dueTime, double repeatSeconds,
                     std::function<void()> call) {
    Call entry{&owner,        owner.lifeToken(), std::move(name), dueTime,
               repeatSeconds, nextSequence_++,   std::move(call)};
    (running_ ? addedWhileRunning_ : calls_).push_back(std::move(entry));
}

void TimedCalls::Cancel(const Behaviour& owner, const std::string& name) {
    auto cancel = [&](Call& c) {
        if (c.owner == &owner && c.name == name) {
            c.cancelled = true;
        }
    };
    std::ranges::for_each(calls_, cancel);
    // The side list is searched as well, so a call added and cancelled within one batch never
    // runs.
    std::ranges::for_each(addedWhileRunning_, cancel);
}

void TimedCalls::CancelAll(const Behaviour& owner) {
    auto cancel = [&](Call& c) {
        if (c.owner == &owner) {
            c.cancelled = true;
        }
    };
    std::ranges::for_each(calls_, cancel);
    std::ranges::for_each(addedWhileRunning_, cancel);
}

bool TimedCalls::IsPending(const Behaviour& owner, const std::string& name) const {
    // A one-shot call no longer counts as pending while it runs, but a repeating one does.
    auto pending = [&](const Call& c) { return live(c) && c.owner == &owner && c.name == name; };
    return std::ranges::any_of(calls_, pending) || std::ranges::any_of(addedWhileRunning_, pending);
}

void TimedCalls::RunDue(double now) {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (live(calls_[i]) && calls_[i].dueTime <= now) {
            due.push_back(i);
        }
    }
    std::ranges::sort(due, [&](std::size_t a, std::size_t b) {
        const Call& x = calls_[a];
        const Call& y = calls_[b];
        // Equal due times fall back to the order of adding, which keeps the result the same on
        // every run.
        return x.dueTime != y.dueTime ? x.dueTime < y.dueTime : x.sequence < y.sequence;
    });

    running_ = true;
    for (std::size_t index : due) {
        Call& entry = calls_[index];
        // An earlier call in this batch may have cancelled this one or destroyed its component.
        if (!live(entry)) {
            continue;
        }
        if (entry.repeatSeconds > 0.0) {
            // Counts from the old due time and not from now, so lateness does not add up. A call
            // due at 1.0 and repeating every 0.5 runs once when now is 2.2, moves to 1.5, and
            // catches up by one run in each later RunDue.
            entry.dueTime += entry.repeatSeconds;
            auto call = entry.call; // the entry may be cancelled while the copy runs
            call();
        } else {
            // Marked before the call, so that the function can add itself again under the same
            // name and IsPending then reports only the new entry.
            entry.cancelled = true;
            entry.call();
        }
    }
    running_ = false;

    std::erase_if(calls_, [&](const Call& c) { return !live(c); });
    for (auto& added : addedWhileRunning_) {
        calls_.push_back(std::move(added));
    }
    addedWhileRunning_.clear();
}

} // namespace tv::core
