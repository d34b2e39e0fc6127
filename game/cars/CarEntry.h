#pragma once

#include "platform/core/objects/Ref.h"

namespace tv::core {
class GameObject;
class Transform;
} // namespace tv::core

namespace tv::packages {
class CarCamera;
class CarController;
} // namespace tv::packages

namespace tv {

class CarComponents;
class DriftScoreManager;
class LevelManager;
class MissionManager;
class TrafficRetarget;

// Getting into and out of cars with the driving scene's buttons. Getting in takes the candidate car beside
// the character (`tempplayer`, put where its parked stand-in `tempdummy` or the passing traffic car
// `trafficCar` stands), starts it and hands it the chase camera, the drift scoring, the traffic and the
// missions; getting out puts the character back behind the car and the parked stand-in where the car stopped.
class CarEntry {
public:
    // The player and the managers that follow it between the character and a car: what both roads into
    // cars (these buttons and the enter/exit add-on's) change.
    struct Driver {
        // The on-foot character or the car it drives.
        core::Ref<core::GameObject>& player;
        core::Ref<core::GameObject>& human;
        core::Ref<DriftScoreManager>& DSM;
        core::Ref<TrafficRetarget>& TC;
        core::Ref<MissionManager>& Mm;
        core::Ref<LevelManager>& lm;
    };

    // The driving scene's parts the get-in and get-out buttons change, beside the driver.
    struct Parts {
        Driver driver;
        // The candidate car and where it stands, set as the character walks up to a car.
        core::Ref<core::GameObject>& tempplayer;
        core::Ref<core::GameObject>& tempdummy;
        core::Ref<core::GameObject>& trafficCar;
        // What the entered car lends: its get-out point, its lights and brakes, its part hidden while
        // driving.
        core::Ref<core::Transform>& getPostionOut;
        core::Ref<CarComponents>& CC;
        core::Ref<core::GameObject>& particles;
        // What swaps between on foot and at the wheel.
        core::Ref<core::GameObject>& intract1;
        core::Ref<core::GameObject>& missionPanel;
        core::Ref<core::GameObject>& tpsCanvas;
        core::Ref<core::GameObject>& raceCanvas;
        core::Ref<core::GameObject>& TPSCam;
        core::Ref<core::GameObject>& mainCam;
        // The chase camera on `mainCam`, or null.
        packages::CarCamera* chase;
        // The player drives a car.
        bool& driving;
    };

    // The layer of the car parts hidden while the player drives.
    static constexpr int kHiddenWhileDrivingLayer = 17;

    CarEntry() = delete;

    // `driven` is the car the player drives (null on foot).
    static void GetIn(packages::CarController* driven, const Parts& parts);
    static void GetOut(packages::CarController* driven, const Parts& parts);

    // The steps that this road and the enter/exit add-on's share, each taken where its road takes it.
    // Taking the wheel ends so: the mission offers start, the engine starts on the current preset, and the
    // entry is reported.
    static void StartDriving(const Driver& driver, packages::CarController* car);
    // Leaving the wheel begins so: the speed display goes, the running drift is settled, the engine stops.
    static void StopDriving(const Driver& driver, packages::CarController& car);
    // The on-foot character is the player again: the mission offers stop and the traffic gathers around it.
    static void BackOnFoot(const Driver& driver);

private:
    static void placeCameraForTrafficCar(const Parts& parts);
};

} // namespace tv
