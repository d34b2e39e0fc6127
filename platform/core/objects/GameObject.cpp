/*
 * Builds game objects, searches them and spreads active-state changes down the hierarchy. Every
 * object gets its Transform on construction; attach adds later components and reports behaviours
 * to the engine. SetActive leads to refreshActiveInHierarchy, which updates a cached state and
 * recurses into the children, and the searches test that cached state.
 */
#include "platform/core/objects/GameObject.h"

#include "platform/core/engine/Engine.h"

namespace tv::core {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->owner_ = this;
    transform->typeKey_ = TypeKey<Transform>();
    // Taken before the move below empties the pointer. It stays valid as components_ grows,
    // because the vector moves the owning pointers and not the transform.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    return Engine::current().CreateObject(std::move(name));
}

GameObject* GameObject::Find(const std::string& name) {
    for (const auto& object : Engine::current().objects()) {
        if (object->alive() && object->activeInHierarchy() && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (const auto& object : Engine::current().objects()) {
        if (object->alive() && object->activeInHierarchy() && object->tag == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    for (const auto& object : Engine::current().objects()) {
        if (object->alive() && object->activeInHierarchy() && object->tag == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

void GameObject::attach(std::unique_ptr<Component> component, Behaviour* behaviour, bool fixed, bool update,
                        bool late) {
    // Set before the engine is told, since a behaviour reaches its object and engine through its
    // owner.
    component->owner_ = this;
    components_.push_back(std::move(component));
    if (behaviour != nullptr) {
        engine_->componentAttached(*behaviour, fixed, update, late);
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || !alive()) {
        return;
    }
    // Recorded even under an inactive parent, where it has no effect until the parent comes on.
    activeSelf_ = value;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    // The parent's cached flag is enough, since parents are updated before their children.
    const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // Parents before children on the way up, and on the way down, as the life-cycle order expects.
    if (now) {
        engine_->hierarchyActivated(*this);
    } else {
        engine_->hierarchyDeactivated(*this);
    }
    // A copy, because life-cycle calls set off by a child may change the list during the loop.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        child->gameObject().refreshActiveInHierarchy();
    }
}

void SetActive(const Ref<GameObject>& object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

} // namespace tv::core
