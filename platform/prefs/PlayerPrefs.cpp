/*
 * Forwards each preference call to the store of the engine that is current at that moment. The
 * store is looked up afresh per call and held by shared pointer until the call returns, so it
 * stays alive even if the service lets go of it meanwhile. Without a store, HasKey and Save give
 * false.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/prefs/PreferenceService.h"

#include <memory>

namespace tv::prefs {
namespace {

// The missing engine is logged here, so callers only test the pointer and choose their own
// fallback.
std::shared_ptr<PreferenceStore> CurrentStore() {
    core::Engine* engine = core::Engine::currentOrNull();
    if (engine == nullptr) {
        core::Debug::LogError("PlayerPrefs: no engine is running");
        return nullptr;
    }
    return engine->system<PreferenceService>().store();
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto store = CurrentStore();
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto store = CurrentStore();
    return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto store = CurrentStore();
    // The fallback is copied into a string of its own, so the result does not depend on the
    // caller's buffer.
    return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (const auto store = CurrentStore()) {
        store->SetInt(key, value);
    }
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (const auto store = CurrentStore()) {
        store->SetFloat(key, value);
    }
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (const auto store = CurrentStore()) {
        store->SetString(key, value);
    }
}

bool PlayerPrefs::HasKey(std::string_view key) {
    const auto store = CurrentStore();
    return store != nullptr && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (const auto store = CurrentStore()) {
        store->DeleteKey(key);
    }
}

void PlayerPrefs::DeleteAll() {
    if (const auto store = CurrentStore()) {
        store->DeleteAll();
    }
}

bool PlayerPrefs::Save() {
    const auto store = CurrentStore();
    // False can also mean that there was no store to save.
    return store != nullptr && store->Save();
}

} // namespace tv::prefs
