/*
 * Looks up a distance and height for a car and writes them to the chase camera, leaving its other
 * fields alone.
 */
#include "game/cameras/ChaseCameraPlaces.h"

#include "platform/packages/car/CarCamera.h"

#include <span>

namespace tv {

namespace {

struct Place {
    int carNumber;
    float distance;
    float height;
};

constexpr Place kParked{0, 6.3f, 1.51f};

constexpr Place kGetInButtonPlaces[] = {
    {6, 6.5f, 1.92f}, {7, 6.25f, 1.19f}, {8, 5.31f, 1.02f}, {9, 5.7f, 1.43f}, {10, 4.9f, 1.14f},
    {11, 6.2f, 1.4f}, {12, 6.3f, 1.4f},  {13, 6.7f, 1.5f},  {14, 6.0f, 2.5f}, {15, 7.0f, 3.0f},
};

// Numbers 16 to 20 repeat the places that 11 to 15 have in the table above. The same number can
// mean different places: 12 gives a distance of 6.3 there and 5.4 here.
constexpr Place kEnterExitAddOnPlaces[] = {
    {11, 6.5f, 1.51f}, {12, 5.4f, 1.1f}, {13, 7.0f, 1.8f}, {14, 6.1f, 1.51f}, {15, 6.2f, 1.51f},
    {16, 6.2f, 1.4f},  {17, 6.3f, 1.4f}, {18, 6.7f, 1.5f}, {19, 6.0f, 2.5f},  {20, 7.0f, 3.0f},
};

void put(const Place& place, packages::CarCamera& camera) {
    camera.distance = place.distance;
    camera.height = place.height;
}

} // namespace

void ChaseCameraPlaces::PlaceBehindParkedCar(packages::CarCamera& camera) {
    put(kParked, camera);
}

void ChaseCameraPlaces::PlaceBehindTrafficCar(Road road, int carNumber, packages::CarCamera& camera) {
    // The spans let one search serve both tables, whatever their lengths.
    const std::span<const Place> places =
        road == Road::GetInButton ? std::span<const Place>(kGetInButtonPlaces) : kEnterExitAddOnPlaces;
    // Car numbers are matched by value, not used as an index, since neither table starts at 0 or
    // 1.
    for (const Place& place : places) {
        if (place.carNumber == carNumber) {
            put(place, camera);
            return;
        }
    }
}

} // namespace tv
