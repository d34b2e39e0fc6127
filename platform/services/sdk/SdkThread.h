#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tv::services {

// The ad SDK's own thread. The SDK hands it a batch of work (raising advert events) and waits until the
// batch is done, so events arrive on another thread while the frame's order stays the same run after run.
class SdkThread {
public:
    SdkThread();
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // Runs the tasks on the SDK thread, in order, and returns once all of them have run.
    void RunAndWait(std::vector<std::function<void()>> tasks);
    std::thread::id id() const { return thread_.get_id(); }

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<std::function<void()>> batch_;
    bool working_ = false;
    bool stopping_ = false;
    std::thread thread_; // last, so it starts once everything it reads exists
};

} // namespace tv::services
