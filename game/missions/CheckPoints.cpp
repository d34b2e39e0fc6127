#include "game/missions/CheckPoints.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/colliders/Collider.h"

namespace tv {

void CheckPoints::OnTriggerEnter(physics::Collider& other) {
    // A car with several colliders may report more than one entry in a step; the checkpoint is passed once.
    if (!other.gameObject().CompareTag("Player") || !gameObject().activeSelf()) {
        return;
    }
    gameObject().SetActive(false);
    if (nextDestination) {
        nextDestination->SetActive(true);
    }
    if (hitparticles) {
        hitparticles->SetActive(true);
        // Left standing where the checkpoint was, so the effect plays out after the checkpoint is gone.
        hitparticles->transform().SetParent(nullptr, true);
    }
    if (SoundClick) {
        SoundClick->Play();
    }
}

} // namespace tv
