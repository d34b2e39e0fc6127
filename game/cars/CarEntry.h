#pragma once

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

private:
    static void placeCameraForTrafficCar(GamePlayManager& gpm);
};

} // namespace tv
