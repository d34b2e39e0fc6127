#pragma once

#include "platform/core/objects/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tv::core {

class Behaviour;

// Calls of a component's method after a delay of scaled time, named so they can be cancelled. A call runs
// whether or not its object is active and is dropped once its component is destroyed. Calls added while
// due calls run wait for the next frame.
class TimedCalls {
public:
    void Add(Behaviour& owner, std::string name, double dueTime, double repeatSeconds,
             std::function<void()> call);
    void Cancel(const Behaviour& owner, const std::string& name);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, const std::string& name) const;
    void RunDue(double now);
    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        const Behaviour* owner;
        std::shared_ptr<LifeToken> ownerToken;
        std::string name;
        double dueTime;
        double repeatSeconds;
        std::uint64_t sequence;
        std::function<void()> call;
        bool cancelled = false;
    };

    bool live(const Call& call) const { return !call.cancelled && call.ownerToken->alive; }

    std::vector<Call> calls_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
    std::vector<Call> addedWhileRunning_;
};

} // namespace tv::core
