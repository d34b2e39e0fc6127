#pragma once

#include <string>
#include <string_view>

namespace tv::prefs {

// The static preference calls of game code, on the running engine's PreferenceService store. With no engine
// running, reads give the default and writes do nothing, with an error in the log.
// From another thread (an SDK callback) this is safe once the service exists, which the program ensures by
// handing it its store at start-up.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
};

} // namespace tv::prefs
