#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/packages/traffic/TrafficLane.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <vector>

namespace tv::core {
class Transform;
} // namespace tv::core

namespace tv::packages {

class TrafficCar;

// The traffic package's simulation: keeps its cars driving along the scene's lanes within `radius` of a
// reference transform (the player, handed over with SetCamera), and recycles every car that gets farther
// away than that, or runs off the end of an open lane, to a free place on a lane within reach, at least
// spawnMinDistance from the reference and a few follow gaps from the other cars of that lane.
//
// The cars are kinematic lane followers, not wheel-model cars: each step a car moves along its lane at its
// cruise speed, slowing for the car ahead in its lane and stopping short of the reference when it is in the
// way. A kinematic body still pushes the player's car and reports its collisions. That keeps the traffic a
// small, fixed cost per car (about half a microsecond per car and step), never lets a traffic car spin off
// its lane, and traffic that is never driven does not need tyres.
//
// A car whose object someone else switches off (the player took it) is free: it is placed anew at the next
// step.
//
// The cars are the TrafficCar components on this object's descendants (found at Start) and any added with
// Register. A car without a VehicleMarker gets one numbered by its place in the list, from 1. Without a
// reference, or without a lane point within reach, cars wait hidden.
//
// Changing the points of `lanes` at run time needs RebuildLanes (a change in their number is noticed).
// Movement follows the engine's fixed step, so a paused game (time scale 0) stands still.
class TrafficSystem : public core::Behaviour {
public:
    std::vector<TrafficLane> lanes;
    float radius = 150.0f;
    float spawnMinDistance = 40.0f;
    float followGap = 10.0f;   // metres kept to the car ahead, and to the reference in the way
    float acceleration = 3.0f; // m/s^2
    float braking = 8.0f;      // m/s^2
    float carHalfWidth = 1.0f; // for the test whether the reference is in a car's way
    // The traffic draws its places from its own generator, so it does not shift the game's random draws.
    std::uint32_t seed = 1;

    // How many times a car was taken back because it fell out of reach or ran off the end of its lane.
    int recycledCount() const { return recycled_; }

    // Re-targets the traffic: from now on it is kept around this transform (or waits, with none).
    void SetCamera(core::Transform* reference);
    core::Transform* reference() const;

    void Register(TrafficCar& car);
    // The cars in their order (their marker numbers follow it); gone cars read as empty.
    const std::vector<core::Ref<TrafficCar>>& cars() const { return cars_; }
    void RebuildLanes();

    void Start() override;
    void FixedUpdate() override;

private:
    struct LaneShape {
        std::vector<float>
            cumulative; // distance along the lane at each point, and back to the first for a loop
        float length = 0.0f;
    };
    // A stretch of a lane within reach of the reference, where a car may be placed.
    struct Stretch {
        int lane;
        float from;
        float to;
    };

    glm::vec3 pointAt(int lane, float along, glm::vec3& tangent) const;
    void findStretches(glm::vec3 centre);
    bool place(TrafficCar& car, glm::vec3 centre);
    bool spaced(const TrafficCar& car, int lane, float along) const;
    void drive(TrafficCar& car, float dt, glm::vec3 centre);
    float gapAhead(const TrafficCar& car, glm::vec3 position, glm::vec3 tangent, glm::vec3 centre) const;
    void pose(TrafficCar& car, bool teleport);
    void hide(TrafficCar& car);
    float nextUnit();

    core::Ref<core::Transform> reference_;
    std::vector<core::Ref<TrafficCar>> cars_;
    std::vector<LaneShape> shapes_;
    std::vector<Stretch> stretches_;
    bool stretchesFound_ = false;
    std::mt19937 random_;
    int recycled_ = 0;
};

} // namespace tv::packages
