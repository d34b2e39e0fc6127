#pragma once

#include <string>

namespace tv::app {

// What a player sees of a named object: whether it is on screen, and the words it shows. The roads read the
// screens through these, as a player's eyes would.
bool Shown(const std::string& name);
std::string TextOf(const std::string& name);

} // namespace tv::app
