/*
 * Forwards static calls from game code to the physics world of the current engine. The engine is
 * looked up on every call and nothing is cached, so a call always reaches the engine that is
 * current at that moment. Without an engine an error is logged, setters do nothing and getters
 * return a fixed fallback.
 */
#include "platform/physics/queries/Physics.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace tv::physics {
namespace {

// Callers must test the result for null; the error has been logged by then, so they stay silent.
PhysicsWorld* World() {
    core::Engine* engine = core::Engine::currentOrNull();
    if (engine == nullptr) {
        core::Debug::LogError("Physics: no engine is running");
        return nullptr;
    }
    return &engine->system<PhysicsWorld>();
}

} // namespace

glm::vec3 Physics::gravity() {
    PhysicsWorld* world = World();
    return world ? world->gravity() : glm::vec3(0.0f);
}

void Physics::setGravity(glm::vec3 value) {
    if (PhysicsWorld* world = World()) {
        world->setGravity(value);
    }
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = World();
    // The fallback matches the setting's documented default.
    return world ? world->queriesHitTriggers() : true;
}

void Physics::setQueriesHitTriggers(bool value) {
    if (PhysicsWorld* world = World()) {
        world->setQueriesHitTriggers(value);
    }
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask) {
    PhysicsWorld* world = World();
    return world != nullptr && world->Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask) {
    // Clearing first means a miss, or a call without an engine, leaves no hit from an earlier cast
    // in the caller's variable.
    hitInfo = {};
    PhysicsWorld* world = World();
    return world != nullptr && world->Raycast(origin, direction, maxDistance, layerMask, &hitInfo);
}

bool Physics::Raycast(const geometry::Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* world = World()) {
        world->IgnoreLayerCollision(layer1, layer2, ignore);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* world = World();
    // Without an engine no pair of layers counts as ignored.
    return world != nullptr && world->GetIgnoreLayerCollision(layer1, layer2);
}

} // namespace tv::physics
