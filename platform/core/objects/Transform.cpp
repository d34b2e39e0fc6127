/*
 * Stores each object's place in the tree as local position, rotation and scale, and works out
 * world values on demand. Setters write local values and mark the pose and matrix of the whole
 * subtree stale; refresh and localToWorldMatrix later recompute their own part, parents first.
 * World setters convert through the current parent, so the parent has to be set before them.
 */
#include "platform/core/objects/Transform.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace tv::core {
namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90 and ends as 270, while 725 gives 5.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod can hand back 360 itself for tiny negatives; keep the range half open.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// One count for every transform of every engine, so a reading never matches another transform's.
std::uint64_t NextChange() {
    static std::atomic<std::uint64_t> last{0};
    // Relaxed order is enough, as the counts only need to be distinct. The first one handed out is
    // 1, never 0.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

Transform::Transform() : localChange_(NextChange()), worldChange_(localChange_) {}

Transform::~Transform() = default;

void Transform::changed() {
    localChange_ = NextChange();
    markStale();
}

void Transform::markStale() {
    // Recomputing a pose or matrix first brings the parent's up to date, so nothing below a fully
    // stale transform can be fresh. Clearing a stale bit without doing the parent first would
    // break this early exit.
    if (stale_ == kAll) {
        return; // its children are stale already
    }
    stale_ = kAll;
    for (Transform* child : children_) {
        child->markStale();
    }
}

void Transform::refresh() const {
    if ((stale_ & kPose) == 0) {
        return;
    }
    if (parent_ != nullptr) {
        // The parent's cached rotation and scale are read directly below, so they must be current.
        parent_->refresh();
        position_ = parent_->TransformPoint(localPosition_);
        rotation_ = parent_->rotation_ * localRotation_;
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        position_ = localPosition_;
        rotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    // Counted on recomputing, not on marking, so several moves between two reads show as one
    // change.
    worldChange_ = NextChange();
    stale_ &= static_cast<std::uint8_t>(~kPose);
}

std::uint64_t Transform::worldChange() const {
    // Without this, a pending move of this transform or an ancestor would not show in the count.
    refresh();
    return worldChange_;
}

void Transform::setLocalPosition(glm::vec3 value) {
    localPosition_ = value;
    changed();
}

void Transform::setLocalRotation(glm::quat value) {
    localRotation_ = glm::normalize(value);
    changed();
}

void Transform::setLocalScale(glm::vec3 value) {
    localScale_ = value;
    changed();
}

glm::quat Transform::Euler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applies roll about z first, then pitch about x, then yaw about y. ToEuler depends on this
    // order.
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(glm::quat rotation) {
    // Inverse of Euler(): R = Ry * Rx * Rz, so R[1][2] = -sin(x). Element (row, column) is m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Beyond about 89.7 degrees of pitch the cosine is near 0, and both atan2 calls would work on
    // rounding noise.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll share an axis, so put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // A pitch of -30 reads as 330. At a pitch of 90, yaw 30 with roll 10 reads back as yaw 20 and
    // roll 0, which is the same rotation.
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = Euler(degrees);
    changed();
}

glm::vec3 Transform::position() const {
    refresh();
    return position_;
}

void Transform::setPosition(glm::vec3 world) {
    // Under an unrotated parent at x = 10 with scale 2, a world x of 14 is stored as 2.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    changed();
}

glm::quat Transform::rotation() const {
    refresh();
    return rotation_;
}

void Transform::setRotation(glm::quat world) {
    const glm::quat normalised = glm::normalize(world);
    // World is parent times local, so the parent's inverse goes on the left: a world yaw of 120
    // under a parent yawed 90 is stored as 30.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * normalised) : normalised;
    changed();
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::setEulerAngles(glm::vec3 degrees) {
    setRotation(Euler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    refresh();
    return lossyScale_;
}

void Transform::SetPositionAndRotation(glm::vec3 world, glm::quat worldRotation) {
    setPosition(world);
    setRotation(worldRotation);
}

void Transform::setForward(glm::vec3 direction) {
    // The length of the direction hardly matters, but LookAt ignores one that is almost zero.
    LookAt(position() + direction);
}

glm::mat4 Transform::localToWorldMatrix() const {
    if ((stale_ & kMatrix) != 0) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                                glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        matrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        stale_ &= static_cast<std::uint8_t>(~kMatrix);
    }
    return matrix_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    // Scale, rotate, move, then the parent does the same one level up. Only local values are used,
    // so the result is right even while the cached pose is stale, and refresh can rely on it.
    const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    // Undoes TransformPoint from the outside in: the topmost ancestor first, this transform last.
    const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // A zero scale axis has no inverse; leave that axis at zero rather than spreading infinities.
    auto safeDivide = [](float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; };
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
            safeDivide(unrotated.z, localScale_.z)};
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(glm::vec3 local) const {
    // No position is added, so this suits offsets; unlike a pure rotation, it can change their
    // length.
    const glm::vec3 inParent = localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

void Transform::Translate(glm::vec3 offset, Space space) {
    setPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    const glm::quat delta = Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        setLocalRotation(localRotation_ * delta);
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    // Normalising a zero axis would divide by zero and fill the pose with NaN.
    if (glm::length(axis) == 0.0f) {
        return;
    }
    const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point and adds it back: (3, 0, 0) turned 90 degrees about y around
    // (1, 0, 0) has offset (2, 0, 0), which becomes (0, 0, -2), so it lands on (1, 0, -2).
    setPosition(point + delta * (position() - point));
    setRotation(delta * rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 offset = target - position();
    if (glm::length(offset) < 1e-6f) {
        return;
    }
    const glm::vec3 f = glm::normalize(offset);
    // Up cross forward gives right here: y cross z is x.
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::length(r) < 1e-6f) {
        // Looking along the up axis: any right vector perpendicular to it will do.
        r = glm::cross(glm::vec3(0, 0, 1), f);
        // Still zero when the direction lies along z and worldUp gave no help; x is then
        // perpendicular to it.
        if (glm::length(r) < 1e-6f) {
            r = glm::vec3(1, 0, 0);
        }
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are where the local x, y and z axes end up: right, up and forward.
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // The last test refuses a cycle, which would make upward walks such as root run forever.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) {
        return;
    }
    if (newParent != nullptr && !newParent->gameObject().alive()) {
        // Its memory goes at the end of the frame; a child hung on it then would point at nothing.
        Debug::LogError("'" + gameObject().name + "' can't be parented to the destroyed '" +
                        newParent->gameObject().name + "'");
        return;
    }
    // Read while the old parent is still in place; after the switch they would be worked out
    // through the new one.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    // The local values are kept, so unless the world pose is restored below, the object moves to
    // where the new parent puts them.
    changed();
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        auto safeDivide = [](float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; };
        // Needs no call to changed, since setRotation has just left the pose and matrix stale. A
        // world scale of 6 under a parent scale of 2 becomes 3.
        localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
    }
    // Comes last, so life-cycle calls it sets off see the finished place in the tree.
    gameObject().refreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    // For "a/b/c" the head is "a" and the search goes on below it with "b/c". Without a slash, the
    // head is the whole path.
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->alive() && child->gameObject().name == head) {
            // Follows the first live child of that name only; a later namesake is not tried if the
            // rest of the path fails.
            return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Transform* Transform::FindChildByLayer(int layer) const {
    for (Transform* child : children_) {
        if (!child->alive()) {
            continue;
        }
        if (child->gameObject().layer == layer) {
            return child;
        }
        // Depth first: a match deep under one child wins over the next sibling. This transform's
        // own layer is not tested.
        if (Transform* found = child->FindChildByLayer(layer)) {
            return found;
        }
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_) {
        at = at->parent_;
    }
    return *at;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so each one counts as a child of itself.
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &other) {
            return true;
        }
    }
    return false;
}

} // namespace tv::core
