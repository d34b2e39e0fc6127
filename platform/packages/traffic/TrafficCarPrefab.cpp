/*
 * Equips an object as a traffic car with its collider held clear of the ground, and returns the
 * new car so the caller can set it up further.
 */
#include "platform/packages/traffic/TrafficCarPrefab.h"

#include "platform/core/objects/GameObject.h"
#include "platform/packages/traffic/TrafficCar.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"

namespace tv::packages {

TrafficCar& TrafficCarPrefab::Build(core::GameObject& root) const {
    auto& body = root.AddComponent<physics::Rigidbody>();
    body.setIsKinematic(true);
    auto& shell = root.AddComponent<physics::BoxCollider>();
    shell.setSize(bodySize);
    // With the defaults the centre is 0.2 + 0.7 = 0.9 up, so the box spans 0.2 to 1.6 above the
    // object's origin.
    shell.setCenter({0.0f, bodyClearance + 0.5f * bodySize.y, 0.0f});
    root.AddComponent<VehicleMarker>().carNumber = carNumber;
    return root.AddComponent<TrafficCar>();
}

} // namespace tv::packages
