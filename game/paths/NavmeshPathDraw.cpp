/*
 * Turns a navigation-mesh query into line-renderer points. Awake prepares the renderer and makes
 * the first Draw; Update then calls Draw again whenever enough time has built up. The stopped flag
 * links the two controls: Stop sets it and empties the line, and a Draw that has a destination
 * clears it.
 */
#include "game/paths/NavmeshPathDraw.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/queries/Physics.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/render/renderers/Resources.h"

#include <vector>

namespace tv {
namespace {
// Compared with a squared length, so a destination within 0.00001 units of the origin counts as
// none.
constexpr float kNoDestination = 1e-10f;
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
} // namespace

void NavmeshPathDraw::Awake() {
    lr = gameObject().GetComponent<render::LineRenderer>();
    if (!lr) {
        core::Debug::LogError("NavmeshPathDraw on " + gameObject().name + ": no line renderer on the object");
    } else {
        // The path corners are world positions; in local space the object's own movement would
        // shift the line.
        lr->useWorldSpace = true;
        if (!lr->sharedMaterial()) {
            lr->setSharedMaterial(render::Resources::LoadMaterial("material/path_mat"));
        }
    }
    Draw();
}

void NavmeshPathDraw::Update() {
    if (!recalculatePath) {
        return;
    }
    // The clock holds its value while stopped, so the wait resumes where it left off after the
    // next Draw.
    if (!stopped) {
        time += core::Time::deltaTime();
    }
    if (time >= recalculationTime && !stopped) {
        time = 0.0f;
        Draw();
    }
}

void NavmeshPathDraw::Draw() {
    // Returning here leaves stopped and the present line untouched, so Draw without a destination
    // does not resume the redraws.
    if (glm::dot(destination, destination) < kNoDestination) {
        return;
    }
    stopped = false;
    // Both ends are dropped to ground height first, so the query starts from the ground rather
    // than from an object's raised pivot.
    const glm::vec3 end = DownwardRay(destination);
    const glm::vec3 start = DownwardRay(transform().position());
    // A partial path is drawn as it is: it still shows the way as far as the ground goes.
    nav::NavMesh::CalculatePath(start, end, nav::NavMesh::AllAreas, path);
    if (!lr) {
        return;
    }
    const std::vector<glm::vec3>& corners = path.corners();
    // The count is set before the points are written, and an empty path sets it to zero, which
    // clears the previous line.
    lr->setPositionCount(static_cast<int>(corners.size()));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        lr->SetPosition(static_cast<int>(i), corners[i] + glm::vec3(0.0f, offsetHeight, 0.0f));
    }
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    if (lr) {
        lr->setPositionCount(0);
    }
}

glm::vec3 NavmeshPathDraw::DownwardRay(glm::vec3 origin) const {
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(origin, kDown, hit, physics::Physics::Infinity, groundLayers)) {
        return origin;
    }
    const core::Transform* ground = hit.transform();
    // From (3, 5, 7) above ground whose pivot is at height 0 the result is (3, 0, 7), even if the
    // ray met a surface at height 0.4.
    return ground ? glm::vec3(origin.x, ground->position().y, origin.z) : origin;
}

} // namespace tv
