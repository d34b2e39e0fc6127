#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace tv::prefs {

// One stored preference: a key holds exactly one of these types at a time.
using PreferenceValue = std::variant<int, float, std::string>;

// Every value of a store by key; std::less<> lets lookups take a string_view without a copy.
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

} // namespace tv::prefs
