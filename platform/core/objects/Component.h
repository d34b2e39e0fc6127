#pragma once

#include "platform/core/objects/Object.h"

#include <string>

namespace tv::core {

class Behaviour;
class Engine;
class GameObject;
class Transform;

// A part of a game object. Every object has a Transform; behaviours, colliders, widgets and the rest are
// components too. A component belongs to exactly one object for its whole life.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // This component as a behaviour, or null. The engine and the physics ask it of every component of an
    // object as it is switched on or off, destroyed or touched; a type test per component there costs more
    // than the call it leads to.
    virtual Behaviour* asBehaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    // The type it was made as (TypeKey), which a lookup of a final type compares.
    const void* typeKey_ = nullptr;
};

// One address for each type: that of a variable the type has exactly once in the program.
template <class T> const void* TypeKey() {
    static const char key = 0;
    return &key;
}

} // namespace tv::core
