#pragma once

namespace tv::packages {
class CarCamera;
} // namespace tv::packages

namespace tv {

// Where the chase camera sits behind a car the player has just got into: every parked car shares one place;
// a traffic car has its own place by its car number. The get-in button and the enter/exit add-on number the
// traffic cars apart, so each road into a car has a table of its own.
class ChaseCameraPlaces {
public:
    enum class Road { GetInButton, EnterExitAddOn };

    ChaseCameraPlaces() = delete;

    static void PlaceBehindParkedCar(packages::CarCamera& camera);
    // Leaves the camera as it is when the road's table has no place for the number.
    static void PlaceBehindTrafficCar(Road road, int carNumber, packages::CarCamera& camera);
};

} // namespace tv
