#pragma once

#include "platform/core/objects/Behaviour.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <limits>
#include <map>
#include <string>

namespace tv::anim {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Drives a character's or a panel's animation. Headless nothing is animated: the animator holds the
// parameters its states would read, the play requests, and the inverse-kinematics goals that behaviours on
// its object set during the IK pass (AnimatorSystem), all as state that game code and tests can read.
class Animator final : public core::Behaviour {
public:
    // Parameters are declared by the scene, as an animation controller would; reading or writing a name that
    // is not declared, or with the wrong type, writes a warning and changes nothing.
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    bool HasParameter(const std::string& name) const { return parameters_.contains(name); }

    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    // Triggers stay set until reset: there is no state machine here to consume them.
    bool IsTriggerSet(const std::string& name) const;

    float speed() const { return speed_; }
    void setSpeed(float value);

    // A request to jump to a state; recorded so callers can be checked.
    void Play(int stateNameHash, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    int playCount() const { return playCount_; }
    int lastPlayedState() const { return lastPlayedState_; }
    int lastPlayedLayer() const { return lastPlayedLayer_; }

    // Inverse-kinematics goals; weights are limited to 0..1, and a non-finite goal is refused with an error.
    void SetIKPosition(AvatarIKGoal goal, glm::vec3 position);
    void SetIKRotation(AvatarIKGoal goal, glm::quat rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return ik(goal).position; }
    glm::quat GetIKRotation(AvatarIKGoal goal) const { return ik(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return ik(goal).rotationWeight; }

    // True once the animator has had its first frame; the IK pass waits for it.
    bool started() const { return hadFirstFrame_; }

    void OnEnable() override;
    void Start() override { hadFirstFrame_ = true; }

private:
    struct Parameter {
        AnimatorControllerParameterType type;
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };
    struct Goal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    Parameter* find(const std::string& name, AnimatorControllerParameterType type);
    const Parameter* find(const std::string& name, AnimatorControllerParameterType type) const;
    static bool acceptWeight(float weight);
    Goal& ik(AvatarIKGoal goal) { return goals_[static_cast<std::size_t>(goal)]; }
    const Goal& ik(AvatarIKGoal goal) const { return goals_[static_cast<std::size_t>(goal)]; }

    std::map<std::string, Parameter> parameters_;
    std::array<Goal, 4> goals_{};
    float speed_ = 1.0f;
    int playCount_ = 0;
    int lastPlayedState_ = 0;
    int lastPlayedLayer_ = -1;
    bool hadFirstFrame_ = false;
    bool registered_ = false;
};

} // namespace tv::anim
