#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/device/NetworkReachability.h"

#include <atomic>

namespace tv::core {
class Engine;
}

namespace tv::services {

// The device's network reachability, settable: tests and the program's --offline switch take the device off
// the network. A fresh device is on a local network. Get it with engine.system<Reachability>().
class Reachability final : public core::EngineSystem {
public:
    explicit Reachability(core::Engine& engine);

    NetworkReachability state() const { return state_; }
    void set(NetworkReachability state) { state_ = state; }
    bool online() const { return state_ != NetworkReachability::NotReachable; }

    // The running engine's reachability; not reachable when no engine runs.
    static NetworkReachability internetReachability();

private:
    std::atomic<NetworkReachability> state_{NetworkReachability::ReachableViaLocalAreaNetwork};
};

} // namespace tv::services
