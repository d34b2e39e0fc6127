/*
 * Looks up the current engine's Reachability for callers that hold no engine, and counts a missing
 * engine as offline.
 */
#include "platform/services/device/Reachability.h"

#include "platform/core/engine/Engine.h"

namespace tv::services {

Reachability::Reachability(core::Engine& /*engine*/) {}

NetworkReachability Reachability::internetReachability() {
    core::Engine* engine = core::Engine::currentOrNull();
    return engine != nullptr ? engine->system<Reachability>().state() : NetworkReachability::NotReachable;
}

} // namespace tv::services
