/*
 * Holds one store pointer behind a mutex and hands out shared_ptr copies, so a store replaced
 * through Use lives on while a caller still holds it.
 */
#include "platform/prefs/PreferenceService.h"

#include "platform/core/engine/Debug.h"

#include <utility>

namespace tv::prefs {

PreferenceService::PreferenceService(core::Engine& /*engine*/) : store_(PreferenceStore::InMemory()) {}

void PreferenceService::Use(std::shared_ptr<PreferenceStore> store) {
    if (store == nullptr) {
        core::Debug::LogWarning("Preferences: ignored an empty store; keeping the current one");
        return;
    }
    std::lock_guard lock(mutex_);
    store_ = std::move(store);
}

std::shared_ptr<PreferenceStore> PreferenceService::store() const {
    std::lock_guard lock(mutex_);
    return store_;
}

void PreferenceService::ApplicationPause(bool paused) {
    if (paused) {
        // The mutex is released once store() returns, so a slow save blocks no other caller.
        store()->Save();
    }
}

void PreferenceService::ApplicationQuit() {
    store()->Save();
}

} // namespace tv::prefs
