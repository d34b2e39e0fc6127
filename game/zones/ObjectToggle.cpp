/*
 * Start caches the manager's character as the player and puts both objects in their outside state.
 * The trigger callbacks then compare the collider's object with that cached player, and on a match
 * flip the two objects and the zone's own rigidbody together. The player is read once, so a
 * character given to the manager later is not picked up.
 */
#include "game/zones/ObjectToggle.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"

namespace tv {

void ObjectToggle::Start() {
    gpm = core::FindObjectOfType<GamePlayManager>();
    if (gpm) {
        player = gpm->human;
    } else {
        core::Debug::LogWarning("ObjectToggle on " + gameObject().name +
                                ": no GamePlayManager in the scene; the zone swaps for no one");
        player = nullptr;
    }
    // The zone starts outside even when the character already stands in it.
    if (object1) {
        object1->SetActive(true);
    }
    if (object2) {
        object2->SetActive(false);
    }
}

void ObjectToggle::OnTriggerEnter(physics::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    showInside(true);
    setZoneKinematic(true);
}

void ObjectToggle::OnTriggerExit(physics::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    showInside(false);
    setZoneKinematic(false);
}

bool ObjectToggle::isPlayer(const physics::Collider& other) const {
    // An empty player matches nothing, so the zone then ignores every collider.
    return player && &other.gameObject() == player.get();
}

void ObjectToggle::showInside(bool inside) {
    if (object1) {
        object1->SetActive(!inside);
        // Runs on entry as well as exit, so `object1` is already back in place while hidden.
        object1->transform().setLocalPosition(glm::vec3(0.0f));
    }
    if (object2) {
        object2->SetActive(inside);
    }
}

void ObjectToggle::setZoneKinematic(bool kinematic) {
    // A zone without a rigidbody still swaps its objects.
    if (auto* body = gameObject().GetComponent<physics::Rigidbody>()) {
        body->setIsKinematic(kinematic);
    }
}

} // namespace tv
