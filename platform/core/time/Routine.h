#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tv::core {

class AsyncOperation;

// What a routine can wait for. `co_await WaitForSeconds{2}` inside a routine waits two seconds of scaled
// time.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForNextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// Names a started routine so that it can be stopped; an empty handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// A C++20 coroutine run by the engine's frame loop. Write a routine as a member function returning Routine
// and start it with Behaviour::StartCoroutine; it runs at once up to its first wait.
class Routine {
public:
    struct Wait {
        enum class Kind { NextFrame, Scaled, Realtime, Until, Async, Child };
        Kind kind = Kind::NextFrame;
        double seconds = 0; // as asked for; the scheduler turns it into a due time
        double dueTime = 0; // set by the scheduler when the routine suspends
        std::uint64_t suspendedOnFrame = 0;
        std::function<bool()> condition;
        std::shared_ptr<AsyncOperation> operation;
        RoutineHandle child;
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w) { return set(Wait::Kind::Scaled, w.seconds); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            return set(Wait::Kind::Realtime, w.seconds);
        }
        std::suspend_always await_transform(WaitForNextFrame) { return set(Wait::Kind::NextFrame); }
        std::suspend_always await_transform(WaitUntil w) {
            auto awaiter = set(Wait::Kind::Until);
            wait.condition = std::move(w.condition);
            return awaiter;
        }
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> operation) {
            auto awaiter = set(Wait::Kind::Async);
            wait.operation = std::move(operation);
            return awaiter;
        }
        std::suspend_always await_transform(RoutineHandle child) {
            auto awaiter = set(Wait::Kind::Child);
            wait.child = child;
            return awaiter;
        }

    private:
        std::suspend_always set(Wait::Kind kind, double seconds = 0.0) {
            wait = Wait{};
            wait.kind = kind;
            wait.seconds = seconds;
            return {};
        }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    // Hands the coroutine frame to the scheduler, which destroys it when the routine ends or is stopped.
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }

    Handle handle_;
};

} // namespace tv::core
