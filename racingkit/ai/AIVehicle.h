#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

namespace tv {

class AINode;
class VehicleControl;

// The path follower on every kit car: counts laps and lap times, tells the race display when the car faces
// the wrong way or should brake, keeps the last node reached in order, puts a car that strays or drives
// backwards back on the track, and computes the autopilot's throttle and steering toward the next node.
//
// Each frame:
//   1. the race clock runs once the race has started;
//   2. a lap is counted when the last node reached in order is the start and finish node;
//   3. wrong way: the next node and the car point more than 120 degrees apart;
//   4. node progress, by who drives: the autopilot reaches a node by distance, the player by passing its
//      plane (and drives back past the current node's plane), then the stray test;
//   5. throttle, brake warning and the advance to the node after;
//   6. steering toward the next node.
class AIVehicle : public core::Behaviour {
public:
    float steerSpeed = 1.0f;
    float nextNodeDistance = 5.0f; // reached within this; strayed beyond five times this
    core::Ref<core::Transform> frontPoint;
    core::Ref<core::Transform> currentNode; // the node last passed
    core::Ref<core::Transform> nextNode;    // the node driven to
    core::Ref<core::Transform> wrongNode;   // the last node reached in order: the car is put back here
    int currentLap = 0;
    float playerCurrentTime = 0.0f;
    float playerBestTime = 0.0f; // 0 until a lap is done
    float playerLastTime = 0.0f;
    float AIAccel = 0.0f;
    float AISteer = 0.0f;
    bool AIBrake = false;

    // Driving backwards past this many nodes, net, puts the car back on its last node in order.
    static constexpr int kNodesBackToReset = 5;

    void Start() override;
    void Update() override;

private:
    void AICarControl();
    void countLap();
    void updateWrongWay();
    void followNodes();
    void followAsAutopilot(glm::vec3 front, glm::vec3 next);
    void followAsPlayer(glm::vec3 front, glm::vec3 next);
    void checkStray();
    void resetCar();
    // The path data of the node last passed, looked up again only when that node changes.
    const AINode* currentNodeData();
    void setThrottle();
    void steerToNextNode();

    core::Ref<VehicleControl> vehicleControl;
    core::Ref<core::Transform> nodeDataOf_;
    core::Ref<AINode> nodeData_;
    bool goNextNode = true;
    bool getLap = false;
    int carPreviousNodes = 0;
    float targetAngle = 0.0f;
};

} // namespace tv
