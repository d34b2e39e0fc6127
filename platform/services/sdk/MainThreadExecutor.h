#pragma once

#include "platform/core/engine/EngineSystem.h"

#include <functional>
#include <mutex>
#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::services {

// The ad SDK's main-thread executor: callbacks queued from any thread run on the engine's main thread in the
// executor's next run, after LateUpdate (step 9 of the frame). A callback queued while the queue runs waits
// for the next frame. Get it with engine.system<MainThreadExecutor>().
class MainThreadExecutor final : public core::EngineSystem {
public:
    explicit MainThreadExecutor(core::Engine& engine);

    // Safe from any thread.
    void ExecuteInUpdate(std::function<void()> action);
    // Callbacks waiting for the next run.
    std::size_t pending() const;

    void AfterLateUpdate() override;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> running_;
};

} // namespace tv::services
