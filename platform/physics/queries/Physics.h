#pragma once

#include "platform/geometry/Ray.h"
#include "platform/physics/queries/RaycastHit.h"

#include <glm/glm.hpp>

#include <limits>

namespace tv::physics {

// The running engine's physics, read and set the way game code expects: gravity, the layer collision matrix
// and ray casts. Each call goes to engine.system<PhysicsWorld>() of the current engine.
//
// Ray casts take a direction of any non-zero length, a maximum distance (infinite by default; zero or less
// finds nothing) and a layer mask (every layer but "Ignore Raycast" by default), and report the nearest hit.
// A direction of zero length or a value that is not a number finds nothing and says so in the log.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec3 gravity();
    static void setGravity(glm::vec3 value);
    // Whether ray casts hit trigger colliders (true unless set).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool value);

    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hitInfo,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const geometry::Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);

    // Layers that ignore each other pass through each other and report no contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

} // namespace tv::physics
