#pragma once

#include <atomic>

namespace tv {

// The one switch of the ad and analytics code's debug lines: while it is set they are not written, and
// analytics events are sent either way. A fresh process has it off, so the events before the ad manager
// exists are echoed; the ad manager sets it from its scene data as it is created (AdsManager::Logs is this
// switch). Read from the ad SDK's threads too. Never instantiated.
class LogSwitch {
public:
    LogSwitch() = delete;

    static inline std::atomic<bool> Logs{false};
};

} // namespace tv
