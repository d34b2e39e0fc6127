/*
 * Looks up a traffic simulation when one is needed and points it at the player's transform.
 */
#include "platform/packages/traffic/TrafficStartup.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/traffic/TrafficSystem.h"

namespace tv::packages {

TrafficSystem* TrafficStartup::simulation() {
    // A simulation set beforehand or found earlier is kept; the search runs again only while the
    // reference is empty.
    if (!traffic) {
        TrafficSystem* found = GetComponent<TrafficSystem>();
        traffic = found != nullptr ? found : core::FindObjectOfType<TrafficSystem>();
    }
    if (!traffic) {
        core::Debug::LogWarning("TrafficStartup on '" + gameObject().name +
                                "': no traffic simulation to feed");
    }
    return traffic.get();
}

void TrafficStartup::NewCar() {
    if (TrafficSystem* system = simulation()) {
        // An unset player passes null, which makes the simulation hide its cars at its next step.
        system->SetCamera(player.get());
    }
}

void TrafficStartup::Start() {
    NewCar();
}

} // namespace tv::packages
