/*
 * Keeps started coroutines in a list and resumes each one when the wait it last asked for is over.
 * Start takes over the coroutine frame and runs it to its first wait; from then on ResumeReady,
 * given the frame's clocks, asks ready about each entry and hands the ones that pass to resume.
 * Stopping or finishing only marks an entry, and Collect is what destroys its frame and drops it.
 * Entries sit behind unique_ptr, so a reference to one holds while a running routine starts others
 * and the list grows.
 */
#include "platform/core/time/RoutineScheduler.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/scenes/AsyncOperation.h"

#include <algorithm>

namespace tv::core {

// A coroutine handle does not own its frame, so dropping the entries alone would leak every frame.
RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Destroys frames whatever their state, so no routine may be running: a coroutine can be destroyed
// only while it is suspended.
void RoutineScheduler::Clear() {
    for (auto& entry : entries_) {
        entry->handle.destroy();
    }
    entries_.clear();
}

// An empty Routine gives the empty handle. A routine that finishes without waiting still gets a
// real id, but IsRunning already answers false for it.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, const FrameTime& time) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return {};
    }
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, &owner, owner.lifeToken(), handle}));
    Entry& entry = *entries_.back();
    const RoutineHandle id{entry.id};
    // A routine runs at once up to its first wait, as the game's start-up code expects.
    resume(entry, time);
    return id;
}

void RoutineScheduler::resume(Entry& entry, const FrameTime& time) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done()) {
        entry.stopped = true;
        return;
    }
    // The wait is read after the resume, since the co_await that just suspended the routine has
    // replaced it. A two-second scaled wait reached at time 10.0 is due at 12.0.
    Routine::Wait& wait = entry.handle.promise().wait;
    wait.suspendedOnFrame = time.frameCount;
    if (wait.kind == Routine::Wait::Kind::Scaled) {
        wait.dueTime = time.time + wait.seconds;
    } else if (wait.kind == Routine::Wait::Kind::Realtime) {
        wait.dueTime = time.unscaledTime + wait.seconds;
    }
}

bool RoutineScheduler::ready(Entry& entry, const FrameTime& time) const {
    const Routine::Wait& wait = entry.handle.promise().wait;
    // Holds a routine to one resume a frame: WaitForSeconds{0} still waits for the next frame, and
    // a condition is not asked in the frame that set it.
    if (time.frameCount <= wait.suspendedOnFrame) {
        return false;
    }
    switch (wait.kind) {
    case Routine::Wait::Kind::NextFrame:
        return true;
    case Routine::Wait::Kind::Scaled:
        return time.time >= wait.dueTime;
    case Routine::Wait::Kind::Realtime:
        return time.unscaledTime >= wait.dueTime;
    case Routine::Wait::Kind::Until:
        return !wait.condition || wait.condition();
    case Routine::Wait::Kind::Async:
        return !wait.operation || wait.operation->isDone();
    case Routine::Wait::Kind::Child:
        // Ids start at 1, so waiting for an empty handle matches no entry and ends on the next
        // frame.
        return !IsRunning(wait.child);
    }
    return true;
}

void RoutineScheduler::ResumeReady(const FrameTime& time) {
    // Routines started during this pass ran up to their first wait already; they resume from the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Entries resume in the order they were started. A parent waiting for a child it started
        // is checked before that child, so when the child ends during the pass of frame 8, the
        // parent goes on in frame 9.
        Entry& entry = *entries_[i];
        if (entry.stopped) {
            continue;
        }
        // The owner is reached only through its shared token here, because the raw owner pointer
        // may outlive the object.
        if (!entry.ownerToken->alive) {
            entry.stopped = true;
            continue;
        }
        if (ready(entry, time)) {
            resume(entry, time);
        }
    }
    Collect();
}

// Only marks the entry: the caller may be the routine itself or another one inside ResumeReady,
// where erasing would shift the indices being walked.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id == handle.id) {
            entry->stopped = true;
        }
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& entry : entries_) {
        if (entry->owner == &owner) {
            entry->stopped = true;
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::ranges::any_of(entries_, [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

void RoutineScheduler::Collect() {
    // A routine that stopped itself is still on the stack of its own resume; it is freed on a later pass.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
        if (entry->stopped && !entry->running) {
            // The handle goes before the entry that holds it, as erasing the entry would lose the
            // last way to reach the frame.
            entry->handle.destroy();
            return true;
        }
        return false;
    });
}

} // namespace tv::core
