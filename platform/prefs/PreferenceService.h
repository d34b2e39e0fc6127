#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/prefs/PreferenceStore.h"

#include <memory>
#include <mutex>

namespace tv::core {
class Engine;
}

namespace tv::prefs {

// The running engine's preference store, which PlayerPrefs works on. It saves when the application goes to
// the background and when it quits, as a phone may kill a backgrounded game without warning.
class PreferenceService : public core::EngineSystem {
public:
    // Starts on an in-memory store until the program hands it the file store.
    explicit PreferenceService(core::Engine& engine);

    // A null store is refused with a warning; the current store stays.
    void Use(std::shared_ptr<PreferenceStore> store);
    std::shared_ptr<PreferenceStore> store() const;

    void ApplicationPause(bool paused) override;
    void ApplicationQuit() override;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<PreferenceStore> store_;
};

} // namespace tv::prefs
