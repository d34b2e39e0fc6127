#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/Object.h"
#include "platform/core/objects/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tv::core {

class Behaviour;
class Engine;
class Transform;

// A thing in a scene: a name, a tag, a layer, an active flag, a place in the transform hierarchy and a list
// of components. Created and owned by the engine; hold it through Ref<GameObject>.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Creates an object in the running engine's current scene.
    static GameObject& Create(std::string name);

    // Finds among active objects only.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& other) const { return tag == other; }

    Transform& transform() const { return *transform_; }
    Engine& engine() const { return *engine_; }
    bool keptAcrossLoads() const { return keptAcrossLoads_; }
    // Greater for an object made later by the same engine: the order of the engine's list of objects, which
    // every search over them follows.
    std::uint64_t creationOrder() const { return creationOrder_; }

    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string objectName);

    void attach(std::unique_ptr<Component> component, Behaviour* behaviour, bool fixed, bool update,
                bool late);
    void refreshActiveInHierarchy();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // The component as a T, or null. A final T matches the one type it was made as, told by its type key:
    // a fraction of a dynamic_cast's walk up the class tree, and the layout, the pointer and the game ask
    // for such types thousands of times a frame.
    template <class T> static T* ComponentAs(Component* component);

    Engine* engine_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossLoads_ = false;
    std::uint64_t creationOrder_ = 0;
};

// Switches a referenced object on or off; an empty reference (never set, or destroyed) is left alone, as a
// scene reference that a scene leaves out may be.
void SetActive(const Ref<GameObject>& object, bool value);
// Switches a referenced component's object on or off, an empty reference likewise left alone.
template <class T>
requires std::is_base_of_v<Component, T>
void SetActive(const Ref<T>& component, bool value) {
    if (component) {
        component->gameObject().SetActive(value);
    }
}

// Detects whether T declares its own version of a life-cycle method, so the engine only calls what exists.
#define TV_OVERRIDES(T, Method) (!std::is_same_v<decltype(&T::Method), decltype(&Behaviour::Method)>)

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->typeKey_ = TypeKey<T>();
    T& ref = *component;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        attach(std::move(component), &ref, TV_OVERRIDES(T, FixedUpdate), TV_OVERRIDES(T, Update),
               TV_OVERRIDES(T, LateUpdate));
    } else {
        attach(std::move(component), nullptr, false, false, false);
    }
    return ref;
}

#undef TV_OVERRIDES

template <class T> T* GameObject::ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return component->typeKey_ == TypeKey<T>() ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->alive()) {
            if (auto* match = ComponentAs<T>(component.get())) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
        if (component->alive()) {
            if (auto* match = ComponentAs<T>(component.get())) {
                out.push_back(match);
            }
        }
    }
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T> T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

} // namespace tv::core

#include "platform/core/objects/Transform.h"

namespace tv::core {

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!alive() || (!includeInactive && !activeInHierarchy_)) {
        return;
    }
    for (T* match : GetComponents<T>()) {
        out.push_back(match);
        if (firstOnly) {
            return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject().collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        if (at->gameObject().activeInHierarchy()) {
            if (T* match = at->gameObject().GetComponent<T>()) {
                return match;
            }
        }
    }
    return nullptr;
}

} // namespace tv::core
