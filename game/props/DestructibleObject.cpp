/*
 * Looks up the body once at the start and releases it to physics on contact.
 */
#include "game/props/DestructibleObject.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

namespace tv {

void DestructibleObject::Start() {
    rb = GetComponent<physics::Rigidbody>();
    if (!rb) {
        core::Debug::LogError("Rigidbody is missing on " + gameObject().name);
    }
    audioSource = GetComponent<audio::AudioSource>();
}

// Later contacts set the same value again, so no first-hit flag is needed.
void DestructibleObject::OnCollisionEnter(const physics::Collision& /*collision*/) {
    if (rb) {
        rb->setIsKinematic(false);
    }
}

} // namespace tv
