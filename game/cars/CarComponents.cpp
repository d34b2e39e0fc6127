/*
 * Switches a car's brake-light material and flags collisions to the drift scorer. Both jobs start
 * from the same child lookup, and without a tagged child neither does anything. Pressing and
 * releasing the brake share one routine and differ only in the material table they read.
 */
#include "game/cars/CarComponents.h"

#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace tv {

namespace {
constexpr const char* kPlayerTag = "Player";
} // namespace

void CarComponents::BrakeApplied(bool useSharedMaterial) {
    swapBrakeLight(true, useSharedMaterial);
}

void CarComponents::BrakeRelease(bool useSharedMaterial) {
    swapBrakeLight(false, useSharedMaterial);
}

void CarComponents::swapBrakeLight(bool applied, bool useSharedMaterial) {
    // Car numbers start at 1 and cars outside the range are skipped silently, before any lookup.
    if (carIndex < 1 || carIndex > kCarsWithBrakeLights || !gpm || !gpm->lm) {
        return;
    }
    core::GameObject* lights = playerChild();
    auto* renderer = lights != nullptr ? lights->GetComponent<render::MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        return;
    }
    const auto& table = applied ? gpm->lm->brakeMaterials : gpm->lm->brakeMaterialsRelease;
    // Car 1 reads table entry 0 and car 5 entry 4, so a table needs five entries to serve all the
    // cars.
    const auto slot = static_cast<std::size_t>(carIndex - 1);
    // The list is read afresh on each swap, so changes made elsewhere to the other slots survive
    // when it is written back.
    mats = renderer->sharedMaterials();
    if (slot >= table.size() || mats.size() <= kBrakeLightSlot) {
        core::Debug::LogWarning("CarComponents: no brake-light material for car " + std::to_string(carIndex));
        return;
    }
    mats[kBrakeLightSlot] = table[slot];
    if (useSharedMaterial) {
        renderer->setSharedMaterials(mats);
    }
    core::Debug::Log((applied ? "BrakeApplied : " : "BrakeReleased : ") + lights->name);
}

void CarComponents::OnCollisionEnter(const physics::Collision& /*collision*/) {
    core::GameObject* child = playerChild();
    if (child == nullptr) {
        return;
    }
    core::Debug::Log("Collision detected with child: " + child->name);
    if (gpm && gpm->DSM) {
        gpm->DSM->hitDuringDrift = true;
    }
}

core::GameObject* CarComponents::playerChild() const {
    // Looks at direct children only and takes the first match in child order; a tagged object
    // deeper down is not found.
    for (core::Transform* child : transform().children()) {
        if (child->gameObject().CompareTag(kPlayerTag)) {
            return &child->gameObject();
        }
    }
    return nullptr;
}

} // namespace tv
