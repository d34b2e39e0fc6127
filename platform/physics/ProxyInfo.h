#pragma once

#include <cstdint>
#include <vector>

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
};

} // namespace tv::physics
