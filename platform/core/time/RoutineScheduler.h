#pragma once

#include "platform/core/objects/Object.h"
#include "platform/core/time/FrameTime.h"
#include "platform/core/time/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tv::core {

class Behaviour;

// Runs the routines of every behaviour: each one resumes once its wait is over, at most once a frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine, const FrameTime& time);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    // Frees every routine frame; for the engine's own teardown.
    void Clear();
    bool IsRunning(RoutineHandle handle) const;
    void ResumeReady(const FrameTime& time);
    // Frees the frames of stopped routines that are not on the stack.
    void Collect();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        const Behaviour* owner;
        std::shared_ptr<LifeToken> ownerToken;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    void resume(Entry& entry, const FrameTime& time);
    bool ready(Entry& entry, const FrameTime& time) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

} // namespace tv::core
