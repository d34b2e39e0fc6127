#pragma once

namespace tv::packages {
class CarController;
} // namespace tv::packages

namespace tv {

class GamePlayManager;

// Getting into and out of cars with the driving scene's buttons, on the manager's player, candidate and
// camera fields. Getting in takes the candidate car beside the character (`tempplayer`, put where its parked
// stand-in `tempdummy` or the passing traffic car `trafficCar` stands), starts it and hands it the chase
// camera, the drift scoring, the traffic and the missions; getting out puts the character back behind the car
// and the parked stand-in where the car stopped.
class CarEntry {
public:
    CarEntry() = delete;

    static void GetIn(GamePlayManager& gpm);
    static void GetOut(GamePlayManager& gpm);

    // The steps that this road and the enter/exit add-on's share, each taken where its road takes it.
    // Taking the wheel ends so: the mission offers start, the engine starts on the current preset, and the
    // entry is reported.
    static void StartDriving(GamePlayManager& gpm, packages::CarController* car);
    // Leaving the wheel begins so: the speed display goes, the running drift is settled, the engine stops.
    static void StopDriving(GamePlayManager& gpm, packages::CarController& car);
    // The on-foot character is the player again: the mission offers stop and the traffic gathers around it.
    static void BackOnFoot(GamePlayManager& gpm);

private:
    static void placeCameraForTrafficCar(GamePlayManager& gpm);
};

} // namespace tv
