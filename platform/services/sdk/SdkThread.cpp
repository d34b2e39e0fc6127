/*
 * Runs batches on one worker thread, with working_ and stopping_ as the signals both sides share
 * under the mutex.
 */
#include "platform/services/sdk/SdkThread.h"

#include <utility>

namespace tv::services {

SdkThread::SdkThread() : thread_([this] { loop(); }) {}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SdkThread::RunAndWait(std::vector<std::function<void()>> tasks) {
    if (tasks.empty()) {
        return;
    }
    std::unique_lock lock(mutex_);
    batch_ = std::move(tasks);
    working_ = true;
    wake_.notify_one();
    // The wait releases the mutex, which the worker needs to pick up the batch.
    finished_.wait(lock, [this] { return !working_; });
}

void SdkThread::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return working_ || stopping_; });
        if (stopping_) {
            return;
        }
        std::vector<std::function<void()>> tasks = std::move(batch_);
        batch_.clear();
        // Unlocked, so the mutex isn't held while tasks run.
        lock.unlock();
        for (auto& task : tasks) {
            task();
        }
        // Destroys the tasks' captures here, before the waiting caller is released.
        tasks.clear();
        lock.lock();
        working_ = false;
        finished_.notify_one();
    }
}

} // namespace tv::services
