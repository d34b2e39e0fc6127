#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <utility>

namespace tv::core {

class GameObject;
class Transform;

// A template object that game code copies at run time (a particle burst per wheel, a car per grid slot).
// The template is the recipe that fills a fresh object with its components, fields and children, so every
// copy starts out the same and owns all of its parts; a scene holds the recipe where it would hold the
// template object.
class Prefab {
public:
    using Recipe = std::function<void(GameObject&)>;

    Prefab() = default;
    Prefab(std::string prefabName, Recipe recipe) : name(std::move(prefabName)), recipe_(std::move(recipe)) {}

    std::string name;

    bool empty() const { return !recipe_; }

    // A new object named after the template, filled by the recipe, then placed at the world pose (under
    // `parent` when one is given). Its behaviours wake once it is complete, so Awake sees the recipe's fields
    // and the pose; during a scene build they wake with the scene. An empty template makes nothing and
    // returns null, with an error.
    GameObject* Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent = nullptr) const;

private:
    Recipe recipe_;
};

} // namespace tv::core
