/*
 * Decides which car may be driven, from the stored unlocks and a car on loan, and remembers the
 * last one allowed as the fallback.
 */
#include "state/DrivableCar.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

#include <array>
#include <cstddef>

namespace tv {

DrivableCar::DrivableCar(int current) {
    Show(current);
}

void DrivableCar::Show(int car) {
    if (MayDrive(car)) {
        lastDrivable_ = car;
    }
}

void DrivableCar::Lend(int car) {
    lent_ = car;
}

bool DrivableCar::MayDrive(int car) const {
    // A lent_ of 0 means no loan, so car 0 can't pass as lent.
    return (lent_ != 0 && car == lent_) || IsUnlocked(car);
}

int DrivableCar::HandOn(int car) const {
    return MayDrive(car) ? car : lastDrivable_;
}

bool DrivableCar::IsUnlocked(int car) {
    if (car == 1) {
        return true;
    }
    // The range test runs first because UnlockKey accepts only 2 to kLastCar.
    return car >= 2 && car <= kLastCar && prefs::PlayerPrefs::GetInt(UnlockKey(car), 0) == 1;
}

const std::string& DrivableCar::UnlockKey(int car) {
    static const std::array<const std::string*, kLastCar - 1> keys = {
        &GameConstants::car2, &GameConstants::car3, &GameConstants::car4,
        &GameConstants::car5, &GameConstants::car6, &GameConstants::car7,
        &GameConstants::car8, &GameConstants::car9, &GameConstants::car10};
    // Car 1 has no key, so car 2 is at index 0.
    return *keys[static_cast<std::size_t>(car - 2)];
}

} // namespace tv
