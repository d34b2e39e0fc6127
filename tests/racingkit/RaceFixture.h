#pragma once

#include "support/EngineFixture.h"

#include "platform/core/objects/Transform.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AINode.h"
#include "racingkit/ai/AIPath.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"

#include <vector>

namespace tv::test {

// A long thin loop of waypoints (nodes 1 to 8 up the straight x = 0 from z = 0 to 70, ten apart, nodes 9 to
// 16 back down x = -20), a hub whose finish is node 1, a race display, and cars that are moved by hand: no
// physics, so each test puts the car exactly where it wants it.
class RaceFixture : public EngineFixture {
protected:
    static constexpr int kNodes = 16;
    std::vector<core::Transform*> nodes;
    AIControl* hub = nullptr;
    GameUI* ui = nullptr;

    void SetUp() override {
        core::Engine::BuildScope scope(engine);
        core::GameObject& path = make("AIPath");
        auto& tool = path.AddComponent<AIPath>();
        for (int i = 0; i < kNodes; ++i) {
            const bool up = i < kNodes / 2;
            const float z = 10.0f * static_cast<float>(up ? i : kNodes - 1 - i);
            core::GameObject& node = make(std::to_string(i + 1));
            node.transform().SetParent(&path.transform(), false);
            node.transform().setLocalPosition({up ? 0.0f : -20.0f, 0.5f, z});
            nodes.push_back(&node.transform());
        }
        tool.OnDrawGizmos();
        node(kNodes - 1).nextNode = nodes.front();
        node(0).previousNode = nodes.back();
        for (core::Transform* n : nodes) {
            n->GetComponent<AINode>()->OnDrawGizmos();
        }
        hub = &make("AIControl").AddComponent<AIControl>();
        hub->firstAINode = nodes[0];
        hub->startPoint = nodes[0];
        ui = &make("GameUI").AddComponent<GameUI>();
    }

    AINode& node(int index) { return *nodes[static_cast<std::size_t>(index)]->GetComponent<AINode>(); }

    // A car without physics whose front point sits at its origin, facing along +z; `startNode` (counted from
    // 0) is both the node it starts at and its last node in order.
    AIVehicle& car(glm::vec3 at, VehicleMode mode, int startNode) {
        core::Engine::BuildScope scope(engine);
        core::GameObject& root = make("Car");
        root.transform().setPosition(at);
        auto& follower = root.AddComponent<AIVehicle>();
        core::GameObject& front = make("FrontPoint");
        front.transform().SetParent(&root.transform(), false);
        follower.frontPoint = &front.transform();
        follower.nextNode = nodes[static_cast<std::size_t>(startNode)];
        follower.wrongNode = nodes[static_cast<std::size_t>(startNode)];
        root.AddComponent<VehicleControl>().vehicleMode = mode;
        return follower;
    }

    static void place(AIVehicle& car, glm::vec3 at) { car.transform().setPosition(at); }
    static std::string nameOf(const core::Ref<core::Transform>& node) {
        return node ? node->gameObject().name : "none";
    }
};

} // namespace tv::test
