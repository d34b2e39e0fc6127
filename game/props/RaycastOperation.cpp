/*
 * Casts a ray from the main camera through the pointer and logs what it meets. The camera is
 * fetched anew each frame, so a change of main camera takes effect on the next one.
 */
#include "game/props/RaycastOperation.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/queries/Physics.h"
#include "platform/render/camera/Camera.h"

namespace tv {

void RaycastOperation::Update() {
    const render::Camera* camera = render::Camera::main();
    if (camera == nullptr) {
        return; // nothing to look through
    }
    physics::RaycastHit hit;
    if (physics::Physics::Raycast(camera->ScreenPointToRay(input::Input::mousePosition()), hit) &&
        hit.collider) {
        core::Debug::Log("Hit: " + hit.collider->gameObject().name);
    }
}

} // namespace tv
