/*
 * Keeps the animation state that game code writes and reads: typed parameters, the latest play
 * request and one goal per hand and foot. Parameter access goes through find, which checks both
 * name and type, so a mismatched write is dropped and a mismatched read gives false or zero. The
 * IK setters check their input before storing it and leave the old goal in place when they refuse.
 * OnEnable enters the animator in the AnimatorSystem, whose pass lets other behaviours on the
 * object set those goals.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/math/Mathf.h"

#include <cmath>

namespace tv::anim {
namespace {

// The article is part of the text because find builds "is a bool, not a float" from two of these.
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "a float";
    case AnimatorControllerParameterType::Int:
        return "an int";
    case AnimatorControllerParameterType::Bool:
        return "a bool";
    case AnimatorControllerParameterType::Trigger:
        return "a trigger";
    }
    // Reached only by a value that is none of the enumerators.
    return "unknown";
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    // Declaring a name again replaces the whole entry, so its type may change and its value goes
    // back to zero or false.
    parameters_.insert_or_assign(name, Parameter{type});
}

// Returns a pointer into the map, or null after a warning. Map entries do not move when others are
// added, but redeclaring the same name overwrites the entry behind the pointer.
const Animator::Parameter* Animator::find(const std::string& name,
                                          AnimatorControllerParameterType type) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        core::Debug::LogWarning("Animator on " + gameObject().name + ": no parameter named '" + name + "'");
        return nullptr;
    }
    if (found->second.type != type) {
        core::Debug::LogWarning("Animator on " + gameObject().name + ": parameter '" + name + "' is " +
                                TypeName(found->second.type) + ", not " + TypeName(type));
        return nullptr;
    }
    return &found->second;
}

Animator::Parameter* Animator::find(const std::string& name, AnimatorControllerParameterType type) {
    // Casting const away is well defined because this overload runs on a non-const animator, whose
    // entries are not const either.
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->find(name, type));
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* parameter = find(name, AnimatorControllerParameterType::Bool)) {
        parameter->flag = value;
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    // Tested before the lookup, so a NaN for an undeclared name logs this error and no
    // missing-name warning.
    if (!std::isfinite(value)) {
        core::Debug::LogError("Animator: float parameter '" + name + "' refused a value that is not finite");
        return;
    }
    if (Parameter* parameter = find(name, AnimatorControllerParameterType::Float)) {
        parameter->number = value;
    }
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Parameter* parameter = find(name, AnimatorControllerParameterType::Int)) {
        parameter->integer = value;
    }
}

void Animator::SetTrigger(const std::string& name) {
    if (Parameter* parameter = find(name, AnimatorControllerParameterType::Trigger)) {
        // Triggers share the flag field with bools; the type asked of find keeps SetBool from
        // setting a trigger.
        parameter->flag = true;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* parameter = find(name, AnimatorControllerParameterType::Trigger)) {
        parameter->flag = false;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* parameter = find(name, AnimatorControllerParameterType::Bool);
    return parameter != nullptr && parameter->flag;
}

float Animator::GetFloat(const std::string& name) const {
    const Parameter* parameter = find(name, AnimatorControllerParameterType::Float);
    return parameter != nullptr ? parameter->number : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
    const Parameter* parameter = find(name, AnimatorControllerParameterType::Int);
    return parameter != nullptr ? parameter->integer : 0;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    const Parameter* parameter = find(name, AnimatorControllerParameterType::Trigger);
    return parameter != nullptr && parameter->flag;
}

void Animator::setSpeed(float value) {
    // Zero and negative speeds are accepted; only NaN and infinity are refused.
    if (!std::isfinite(value)) {
        core::Debug::LogError("Animator: speed must be finite");
        return;
    }
    speed_ = value;
}

// Each request overwrites the last one and only the count accumulates. The start time is ignored.
void Animator::Play(int stateNameHash, int layer, float /*normalizedTime*/) {
    ++playCount_;
    lastPlayedState_ = stateNameHash;
    lastPlayedLayer_ = layer;
}

void Animator::SetIKPosition(AvatarIKGoal goal, glm::vec3 position) {
    if (!Finite(position)) {
        core::Debug::LogError("Animator: an IK goal position must be finite");
        return;
    }
    ik(goal).position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, glm::quat rotation) {
    // A length under 1e-6 leaves no usable direction to normalize. Otherwise the length does not
    // matter: w = 2 with x, y and z at zero is stored as w = 1.
    if (!std::isfinite(rotation.w) || !Finite(glm::vec3(rotation.x, rotation.y, rotation.z)) ||
        glm::length(rotation) < 1e-6f) {
        core::Debug::LogError("Animator: an IK goal rotation must be a finite, non-zero quaternion");
        return;
    }
    ik(goal).rotation = glm::normalize(rotation);
}

// Infinity is an error here, while a finite 1.5 passes and is then limited to 1 by the caller.
bool Animator::acceptWeight(float weight) {
    if (!std::isfinite(weight)) {
        core::Debug::LogError("Animator: an IK weight must be finite");
        return false;
    }
    return true;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    if (acceptWeight(weight)) {
        ik(goal).positionWeight = core::Mathf::Clamp01(weight);
    }
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    if (acceptWeight(weight)) {
        ik(goal).rotationWeight = core::Mathf::Clamp01(weight);
    }
}

void Animator::OnEnable() {
    // OnEnable can run again whenever the object is switched back on, and a second entry in the
    // system's list would give each listener two IK calls per frame. The flag is not cleared on
    // disable, as the entry stays and the pass skips it.
    if (!registered_) {
        registered_ = true;
        engine().system<AnimatorSystem>().Register(*this);
    }
}

} // namespace tv::anim
