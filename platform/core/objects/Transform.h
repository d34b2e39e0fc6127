#pragma once

#include "platform/core/objects/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace tv::core {

enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent. Axes: Y up, Z forward, X right. Euler
// angles are in degrees and are applied Z first, then X, then Y.
//
// The world pose is kept, not walked up the parents on every read: a change marks this transform and its
// children stale, and the next read of a stale one recomputes it from its parent, with the same arithmetic
// as walking the chain, so a parent's move shows in its children at once and to the last bit.
class Transform final : public Component {
public:
    ~Transform() override;

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 value);
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat value);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 value);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(glm::vec3 world, glm::quat rotation);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void setForward(glm::vec3 direction);

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;
    glm::vec3 TransformVector(glm::vec3 local) const;

    void Translate(glm::vec3 offset, Space space = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    // The first descendant on `layer`, depth first in child order; this transform itself is not tested.
    Transform* FindChildByLayer(int layer) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    // Change counters for code that keeps something derived from a transform (physics, say) and wants to
    // skip the work while nothing moved. Each grows, and never repeats a value of any transform, when:
    // localChange - this transform's local position, rotation, scale or parent is set;
    // worldChange - its world pose may have changed (it or a parent was set since the last read).
    std::uint64_t localChange() const { return localChange_; }
    std::uint64_t worldChange() const;
    // worldChange() == change, without recomputing a stale pose: for a walk over many transforms that
    // mostly stood still.
    bool worldUnchangedSince(std::uint64_t change) const {
        return (stale_ & kPose) == 0 && worldChange_ == change;
    }

    static glm::quat Euler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat rotation);

private:
    friend class GameObject;
    friend class Engine;
    Transform();

    // What a stale transform has to recompute; set together, cleared apart.
    enum Stale : std::uint8_t { kPose = 1, kMatrix = 2, kAll = kPose | kMatrix };

    void changed();
    void markStale();
    void refresh() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t localChange_;

    // The world pose as last computed; a stale transform's children are stale too.
    mutable std::uint8_t stale_ = 0;
    mutable glm::vec3 position_{0.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
    mutable glm::mat4 matrix_{1.0f};
    mutable std::uint64_t worldChange_;
};

} // namespace tv::core
