/*
 * Follows the chain of path nodes through three references: the node last passed, the node driven
 * to and the last node reached in order. Each frame the lap count and the wrong-way test read the
 * node state left by the frame before. Node progress may then raise goNextNode, and the throttle
 * step uses that flag to fetch the following node before steering aims at it. The driving results
 * are left in AIAccel and AISteer, while race flags go to the shared GameUI. Without a front point
 * or a VehicleControl, the node, throttle and steering steps are skipped.
 */
#include "racingkit/ai/AIVehicle.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AINode.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"

#include <cmath>

namespace tv {
namespace {

constexpr float kCruiseThrottle = 0.2f;
constexpr float kBrakeForBendSpeed = 70.0f;
constexpr float kStrayFactor = 5.0f;
constexpr float kMaxTargetAngle = 65.0f;
constexpr float kFullSteerAngle = 60.0f;
constexpr float kResetLift = 1.0f;
constexpr int kMaxNodesBack = 6;
// Unit quaternions closer than this in absolute dot product are more than 120 degrees apart.
constexpr float kWrongWayDot = 0.5f;

AINode* nodeOf(const core::Ref<core::Transform>& node) {
    return node ? node->GetComponent<AINode>() : nullptr;
}

} // namespace

void AIVehicle::Start() {
    currentLap = 0;
    vehicleControl = GetComponent<VehicleControl>();
    // goNextNode starts true, so with a node set here the first throttle step moves nextNode one
    // link beyond the starting node.
    currentNode = nextNode;
}

void AIVehicle::Update() {
    GameUI* ui = GameUI::manage.get();
    if (ui && ui->gameStarted) {
        playerCurrentTime += core::Time::deltaTime();
    }
    AICarControl();
}

void AIVehicle::AICarControl() {
    countLap();
    // Passing a node forwards lowers this count, so the clamp at 0 keeps forward progress from
    // being saved up against later backward driving. The upper limit lies above the count of 5
    // that triggers a reset.
    carPreviousNodes = core::Mathf::Clamp(carPreviousNodes, 0, kMaxNodesBack);
    updateWrongWay();
    if (!frontPoint || !vehicleControl) {
        return;
    }
    followNodes();
    setThrottle();
    steerToNextNode();
}

void AIVehicle::countLap() {
    const AIControl* hub = AIControl::manage.get();
    if (hub == nullptr) {
        return;
    }
    // Both nodes must exist: two unset nodes would compare equal and count a lap every frame.
    const bool onFinish = hub->firstAINode && wrongNode == hub->firstAINode;
    if (onFinish && !getLap) {
        playerLastTime = playerCurrentTime;
        // The value before the increment is tested, so it is the first counted lap that sets
        // gameFinished.
        if (currentLap++ == 0) {
            if (GameUI* ui = GameUI::manage.get()) {
                ui->gameFinished = true;
            }
        }
        // This has to come before the clock is cleared below. After a first lap of 62 seconds, a
        // lap of 65 leaves the best time alone and one of 60 replaces it.
        if (playerBestTime == 0.0f || playerBestTime > playerCurrentTime) {
            playerBestTime = playerCurrentTime;
        }
        getLap = true;
        playerCurrentTime = 0.0f;
    } else if (!(hub->startPoint == currentNode) && !onFinish) {
        // The latch holds while the finish is still the last node in order, so backing over the line right
        // after a lap and driving on again does not count that lap twice.
        getLap = false;
    }
}

void AIVehicle::updateWrongWay() {
    GameUI* ui = GameUI::manage.get();
    if (ui == nullptr) {
        return;
    }
    bool wrongWay = false;
    if (nextNode && frontPoint && !ui->gameFinished) {
        // The dot product of two unit quaternions is the cosine of half the angle between them,
        // and its sign does not matter, as q and -q are the same rotation. At 90 degrees apart it
        // is about 0.71 and passes; at 180 it is 0 and is flagged.
        wrongWay = std::abs(glm::dot(nextNode->rotation(), frontPoint->rotation())) < kWrongWayDot;
    }
    ui->carWrongWay = wrongWay;
}

void AIVehicle::followNodes() {
    if (!nextNode) {
        return;
    }
    const glm::vec3 front = frontPoint->position();
    const glm::vec3 next = nextNode->position();
    if (vehicleControl->vehicleMode == VehicleMode::AICar) {
        followAsAutopilot(front, next);
    } else {
        followAsPlayer(front, next);
    }
    checkStray();
}

void AIVehicle::followAsAutopilot(glm::vec3 front, glm::vec3 next) {
    // Without the second test the same node would be reached again on every frame the car spends
    // within range of it.
    if (glm::length(front - next) < nextNodeDistance && !(nextNode == currentNode)) {
        currentNode = nextNode;
        wrongNode = nextNode;
        goNextNode = true;
    }
}

void AIVehicle::followAsPlayer(glm::vec3 front, glm::vec3 next) {
    // The product turns negative once the front point is beyond the plane through the node,
    // however far to the side. For a node at z = 10 facing +z and a front point at z = 11 it is
    // -1.
    if (glm::dot(nextNode->forward(), next - front) < 0.0f) {
        --carPreviousNodes;
        currentNode = nextNode;
        // The in-order node advances only along its own link, so passing nodes again after backing
        // up leaves it unchanged until the car gets beyond it.
        if (const AINode* inOrder = nodeOf(wrongNode); inOrder && inOrder->nextNode == nextNode) {
            wrongNode = nextNode;
        }
        goNextNode = true;
        return;
    }
    if (!currentNode) {
        return;
    }
    const AINode* current = currentNodeData();
    // A node without a previous one (an unclosed chain) is never left backwards: the car would lose its
    // current node altogether.
    core::Transform* previous = current ? current->previousNode.get() : nullptr;
    if (previous && previous != currentNode.get() &&
        glm::dot(currentNode->forward(), currentNode->position() - front) > 0.0f) {
        ++carPreviousNodes;
        currentNode = previous;
        // If the reset finds an in-order node it makes that the current one, and goNextNode, set
        // below, then has the throttle step take nextNode from it.
        if (carPreviousNodes == kNodesBackToReset) {
            resetCar();
        }
        goNextNode = true;
    }
}

void AIVehicle::checkStray() {
    if (nextNode &&
        glm::length(frontPoint->position() - nextNode->position()) > kStrayFactor * nextNodeDistance) {
        resetCar();
    }
}

void AIVehicle::resetCar() {
    carPreviousNodes = 0;
    // Without a node reached in order there is nowhere to put the car back.
    if (!wrongNode) {
        return;
    }
    const glm::vec3 position = wrongNode->position() + glm::vec3(0.0f, kResetLift, 0.0f);
    if (auto* body = GetComponent<physics::Rigidbody>()) {
        body->Sleep();
        body->setRotation(wrongNode->rotation());
        body->setPosition(position);
    } else {
        transform().SetPositionAndRotation(position, wrongNode->rotation());
    }
    currentNode = wrongNode;
}

const AINode* AIVehicle::currentNodeData() {
    // A node found to have no AINode leaves the cached reference empty, so it is looked up again
    // on each call.
    if (!(nodeDataOf_ == currentNode) || !nodeData_) {
        nodeDataOf_ = currentNode;
        nodeData_ = nodeOf(currentNode);
    }
    return nodeData_.get();
}

void AIVehicle::setThrottle() {
    GameUI* ui = GameUI::manage.get();
    if (ui) {
        ui->carBrakeWarning = false;
    }
    const AINode* current = currentNodeData();
    if (current == nullptr) {
        return;
    }
    AIAccel = kCruiseThrottle;
    // Steering is computed last, so AISteer still holds the value from the previous frame. At
    // speed 90 with a steer of -0.4, on a node with the flag set, AIAccel becomes -0.4.
    if (AISteer != 0.0f && vehicleControl->speed > kBrakeForBendSpeed && current->nodeSetting.brakeing) {
        AIAccel = -std::abs(AISteer);
        if (ui) {
            ui->carBrakeWarning = true;
        }
    }
    // At the end of an unclosed chain nextNode becomes empty, and node following and steering
    // return early while it is.
    if (goNextNode) {
        nextNode = current->nextNode;
        goNextNode = false;
    }
}

void AIVehicle::steerToNextNode() {
    if (!nextNode) {
        return;
    }
    const glm::vec3 local = transform().InverseTransformPoint(nextNode->position());
    // The angle is measured from the car's forward axis, positive to the right. A node 5 units
    // ahead and 5 to the right gives 45 degrees and a steer target of 0.75; the clamp limits the
    // target to about 1.08 either way.
    targetAngle = core::Mathf::Clamp(std::atan2(local.x, local.z) * core::Mathf::Rad2Deg, -kMaxTargetAngle,
                                     kMaxTargetAngle);
    AISteer = core::Mathf::SmoothStep(AISteer, targetAngle / kFullSteerAngle, steerSpeed / 3.0f);
}

} // namespace tv
