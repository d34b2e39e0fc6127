#pragma once

namespace tv {

// The panels of the kit menu, as its panel buttons pass them.
enum class Panels : int { MainMenu = 0, SelectVehicle = 1, SelectLevel = 2, Settings = 3 };

} // namespace tv
