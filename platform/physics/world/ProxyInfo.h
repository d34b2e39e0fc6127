#pragma once

#include <cstdint>
#include <vector>

class btCollisionObject;

namespace tv::physics {

class Collider;
class Rigidbody;

// What the pair filter, the contact scan and the ray queries need to know about one Bullet collision object.
// Every object the world adds to Bullet carries one of these as its user pointer.
struct ProxyInfo {
    Collider* collider = nullptr; // a stand-alone collider (static, or a trigger); null for a body's compound
    Rigidbody* body = nullptr;    // the body this object is, or follows; null for a static collider
    const std::vector<Collider*>* children = nullptr; // a body's compound: its colliders by child index
    std::uint32_t layers = 0;                         // one bit per layer present on the object
    std::uint32_t collidesWith = 0;                   // the layers those layers collide with
    bool trigger = false;

    // The collider behind the object; for a body's compound, the one at Bullet's child index.
    Collider* colliderAt(int childIndex) const {
        if (collider != nullptr) {
            return collider;
        }
        if (children != nullptr && childIndex >= 0 &&
            static_cast<std::size_t>(childIndex) < children->size()) {
            return (*children)[static_cast<std::size_t>(childIndex)];
        }
        return nullptr;
    }

    static const ProxyInfo* Of(const btCollisionObject* object);
    static std::uint32_t LayerBit(int layer) {
        return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
    }
};

} // namespace tv::physics
