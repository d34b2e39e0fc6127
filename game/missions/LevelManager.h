#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

#include <memory>
#include <vector>

namespace tv::render {
class Material;
} // namespace tv::render

namespace tv {

class GamePlayManager;

// The driving scene's level set-up: shows the start car chosen in the menus, finds the traffic holder, and
// sets a mission up when it is accepted (its level objects, the car held at its start point, the countdown).
// Also the scene's store of the lists other components index by car or mission number.
//
// Scene references: `gpm`, `celebCam`, `missionManager` (the object carrying the MissionManager, inactive at
// scene start), `traffic` (replaced by the object named "TrafficHolder" a second after the scene starts),
// `carEnter`, `Timer` (the countdown object carrying the Timer component), the object lists and
// `cutsceneParking` (the parking cut-scene camera with a RotateAround). Lists are indexed by car number - 1
// (`players`, `startCars`, `dummy` for traffic cars 6..11, the brake materials) or mission number - 1
// (`levels`, `startingPoints`). Empty references and short lists make the step that needs them do nothing.
class LevelManager : public core::Behaviour {
public:
    // The car number forced into GameConstants::activeCar in test mode.
    int character = 1;
    bool testMode = false;
    core::Ref<GamePlayManager> gpm;
    core::Ref<core::GameObject> celebCam;
    core::Ref<core::GameObject> missionManager;
    core::Ref<core::GameObject> traffic;
    core::Ref<core::GameObject> carEnter;
    // The countdown object; its Timer component runs the mission clock.
    core::Ref<core::GameObject> Timer;
    std::vector<core::Ref<core::GameObject>> players;
    std::vector<core::Ref<core::GameObject>> startCars;
    std::vector<core::Ref<core::GameObject>> levels;
    std::vector<core::Ref<core::GameObject>> startingPoints;
    // Switched on at every mission start and left on.
    std::vector<core::Ref<core::GameObject>> missionCameras;
    // The finish cut-scene objects; each holds a LoadPlayer among its children.
    std::vector<core::Ref<core::GameObject>> cutsceneCheckpoints;
    std::vector<core::Ref<core::GameObject>> dummy;
    std::vector<std::shared_ptr<render::Material>> brakeMaterials;
    std::vector<std::shared_ptr<render::Material>> brakeMaterialsRelease;
    core::Ref<core::GameObject> cutsceneParking;

    static constexpr int kMissionCount = 10;
    // Car numbers the menus can choose; any other number shows the first start car.
    static constexpr int kChoosableCars = 10;
    static constexpr float kTrafficLookupDelay = 1.0f;

    void Awake() override;
    void Start() override;

    // Shows the start car of GameConstants::activeCar (the first one for a number outside 1..10).
    void carSelection();
    void trafficInit();
    // Releases the player car held at a mission's start point.
    void rigidBoyReactive();
    // Sets mission `num` up: mission cameras, the countdown at the mission's start time, and for 1..10 its
    // level objects, the driving view and the car reset and held at the mission's start pose.
    void carrerMode(int num);
    void carSoundOff();

    // Hangs the parking cut-scene camera on `car`, orbiting it from behind and above. Getting in, accepting
    // a mission and entering a parking spot all place it the same way.
    void attachParkingCamera(core::GameObject& car);
};

} // namespace tv
