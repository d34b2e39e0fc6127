/*
 * Answers a path query by finding the first surface whose grid has allowed ground near the source
 * and letting that grid write the route into the caller's path object.
 */
#include "platform/nav/NavMesh.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/nav/NavMeshSurface.h"

#include <cmath>

namespace tv::nav {
namespace {
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

bool NavMesh::CalculatePath(glm::vec3 source, glm::vec3 target, int areaMask, NavMeshPath& path) {
    // Cleared first, so every early return leaves an invalid status instead of the previous
    // query's route.
    path.ClearCorners();
    if (!Finite(source) || !Finite(target)) {
        core::Debug::LogError("NavMesh: a path query needs finite end points");
        return false;
    }
    // The first surface that holds the source answers; a path never crosses from one surface to another.
    for (NavMeshSurface* surface : core::FindObjectsOfType<NavMeshSurface>()) {
        if (surface->grid().Sample(source, areaMask, surface->sampleRadius, surface->verticalTolerance)) {
            surface->grid().FindPath(source, target, areaMask, surface->sampleRadius,
                                     surface->verticalTolerance, path);
            // A target off this grid ends the query; later surfaces are not tried.
            return path.status() != NavMeshPathStatus::PathInvalid;
        }
    }
    return false;
}

} // namespace tv::nav
