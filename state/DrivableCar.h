#pragma once

#include <string>

namespace tv {

// Which car a screen may hand on to the next one as the game's current car: car 1, a car whose unlock key
// reads 1, or one lent for this visit. A screen that browses the cars tells it each car it shows and asks it
// which car to hand on, so leaving on a locked car hands on the last car shown that the player may drive.
class DrivableCar {
public:
    static constexpr int kLastCar = 10;

    // The starting car: the one the game holds now, when the player may drive it, else car 1.
    explicit DrivableCar(int current);

    // Remembers `car` when the player may drive it.
    void Show(int car);
    // Lets the player drive `car` on this visit without unlocking it.
    void Lend(int car);
    bool MayDrive(int car) const;
    // `car` when the player may drive it, else the last car shown that the player may.
    int HandOn(int car) const;

    // Car 1 is always unlocked; cars 2 to kLastCar when their unlock key reads 1.
    static bool IsUnlocked(int car);
    // The preference key of car 2 to kLastCar.
    static const std::string& UnlockKey(int car);

private:
    int lastDrivable_ = 1;
    int lent_ = 0;
};

} // namespace tv
