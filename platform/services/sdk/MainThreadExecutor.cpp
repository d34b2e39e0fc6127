/*
 * Collects callbacks under a mutex and runs them in queue order once per AfterLateUpdate.
 */
#include "platform/services/sdk/MainThreadExecutor.h"

#include <utility>

namespace tv::services {

MainThreadExecutor::MainThreadExecutor(core::Engine& /*engine*/) {}

void MainThreadExecutor::ExecuteInUpdate(std::function<void()> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

std::size_t MainThreadExecutor::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadExecutor::AfterLateUpdate() {
    {
        // Swapping under the lock and calling outside it lets a callback queue another without
        // deadlock; that one lands in queue_.
        std::lock_guard lock(mutex_);
        running_.swap(queue_);
    }
    for (auto& action : running_) {
        action();
    }
    running_.clear();
}

} // namespace tv::services
