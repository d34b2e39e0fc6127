#pragma once

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace tv::scenes {

// The values of the driving scene that the game leaves to the scene, chosen once and named here: where things
// stand, how the ten missions run over the roads, and which car numbers exist.
struct GamePlayLayout {
    // The ring road every mission runs on: a square of this half size around the origin, driven
    // counter-clockwise (east along the south side first).
    static constexpr float kRingHalfSize = 100.0f;
    static constexpr float kRingLength = 8.0f * kRingHalfSize;
    // The traffic's own ring, farther out, and the avenue across the middle.
    static constexpr float kTrafficRingHalfSize = 200.0f;

    static constexpr glm::vec3 kCharacterSpawn{-70.0f, 0.0f, -110.0f};
    static constexpr glm::vec3 kStartCarSpot{-66.0f, 0.0f, -110.0f};
    static constexpr glm::vec3 kWaterCentre{260.0f, 0.0f, 260.0f};
    static constexpr glm::vec3 kWaterSize{60.0f, 2.0f, 60.0f};

    static constexpr int kDrivableCars = 10;
    static constexpr int kFirstTrafficCarNumber = 6;
    static constexpr int kTrafficCars = 5;
    static constexpr int kDummyCars = 6;

    // Checkpoints per mission; 0 marks a parking mission.
    static constexpr std::array<int, 10> kCheckpoints = {4, 0, 6, 0, 7, 0, 9, 0, 19, 21};
    static constexpr std::array<const char*, 10> kMissionNames = {
        "Checkpoint Sprint", "Mall Parking", "Ring Runner", "RoadSide",   "Seven Gates",
        "RoundAbout",        "Long Lap",     "Sideways",    "Grand Tour", "Marathon"};
    static constexpr float kCheckpointSpacing = 40.0f;
    static constexpr float kMissionStartSpacing = 80.0f;
    static constexpr float kParkingAhead = 70.0f;
    static constexpr float kParkingSideOffset = 9.0f; // into the bays on the inner side of the ring
    static constexpr glm::vec3 kCheckpointSize{12.0f, 4.0f, 4.0f};
    static constexpr glm::vec3 kParkingZoneSize{12.0f, 4.0f, 12.0f};

    // The roadside. The ground the nav surface covers is the whole drivable square, in cells of this size.
    static constexpr float kGroundHalfSize = 500.0f;
    // The low wall along each side of the ground, standing inside it.
    static constexpr float kEdgeWallHeight = 1.5f;
    static constexpr float kEdgeWallThickness = 1.0f;
    static constexpr float kNavCellSize = 2.0f;
    // The shop sign by the parked cars that swaps while the character stands at its door.
    static constexpr glm::vec3 kShopDoor{-86.0f, 0.0f, -124.0f};
    // The quarry spur leaves the ring's north side and ends in a fatal drop.
    static constexpr glm::vec3 kQuarrySpurStart{0.0f, 0.0f, kRingHalfSize};
    static constexpr float kQuarrySpurLength = 50.0f;
    // Where the ring passes the speed gate, metres along it (the middle of its east side).
    static constexpr float kSpeedGateAlong = 3.0f * kRingHalfSize;
    static constexpr glm::vec3 kSpinningSign{-90.0f, 0.0f, -95.0f};
    // The spare car that the character gets into by the car package's own road, in a bay of its own south
    // of the parked cars, far enough from them that only one get-in control answers at a time.
    static constexpr glm::vec3 kSpareCarBay{-80.0f, 0.0f, -140.0f};
    // The car-swap zone across the ring's west side, and where its flash goes off.
    static constexpr float kCarChangerAlong = 7.0f * kRingHalfSize;
    static constexpr glm::vec3 kCarChangerZoneSize{16.0f, 4.0f, 8.0f};
    // Props off the mission roads: traffic cones a car knocks over, and the signs for walkers.
    static constexpr glm::vec3 kConeRow{-110.0f, 0.0f, -120.0f};
    static constexpr glm::vec3 kFootpathSigns{-76.0f, 0.0f, -104.0f};

    // A point of the ring `along` metres from its south-west corner, and the heading there (degrees of yaw).
    static glm::vec3 RingPoint(float along);
    static float RingHeading(float along);
    // Where mission n (1..10) starts on the ring, kept clear of the corners.
    static float MissionStart(int missionNumber);
    // Distance along the ring, moved off a corner when it falls within a few metres of one.
    static float AwayFromCorners(float along);
};

} // namespace tv::scenes
