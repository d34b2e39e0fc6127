/*
 * Switches on one car model, chosen from the active car number, the saved unlock flags and the
 * length of the list. Models are switched on but not off here, so the others have to be hidden in
 * the scene beforehand.
 */
#include "game/missions/CutSceneStart.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

#include <array>
#include <cstddef>
#include <string>

namespace tv {
namespace {

constexpr int kCars = 10;

// Car 1 is always available; cars 2..10 only once unlocked in the garage.
bool unlocked(int car) {
    if (car == 1) {
        return true;
    }
    if (car < 2 || car > kCars) {
        return false;
    }
    // Indexed by the car number itself, so slots 0 and 1 are fillers; the checks above return
    // before either null could be dereferenced.
    const std::array<const std::string*, kCars + 1> keys = {nullptr,
                                                            nullptr,
                                                            &GameConstants::car2,
                                                            &GameConstants::car3,
                                                            &GameConstants::car4,
                                                            &GameConstants::car5,
                                                            &GameConstants::car6,
                                                            &GameConstants::car7,
                                                            &GameConstants::car8,
                                                            &GameConstants::car9,
                                                            &GameConstants::car10};
    return prefs::PlayerPrefs::GetInt(*keys[static_cast<std::size_t>(car)], 0) == 1;
}

} // namespace

void CutSceneStart::Start() {
    carSelected();
}

void CutSceneStart::carSelected() {
    const int car = GameConstants::activeCar;
    // A true result also means that car - 1 is a valid index, since unlocked rejects numbers below
    // 1. An unlocked car 4 with three models fails 4 <= 3 and falls back to index 0.
    const bool shown = unlocked(car) && static_cast<std::size_t>(car) <= cars.size();
    if (cars.empty()) {
        return;
    }
    const auto& model = cars[shown ? static_cast<std::size_t>(car - 1) : 0];
    if (model) {
        model->SetActive(true);
    }
}

} // namespace tv
