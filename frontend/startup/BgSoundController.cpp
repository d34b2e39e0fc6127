/*
 * The first instance to awaken claims the static reference; one that finds another there destroys
 * its own object instead.
 */
#include "frontend/startup/BgSoundController.h"

#include "platform/core/engine/Engine.h"

namespace tv {

core::Ref<BgSoundController> BgSoundController::instance;

void BgSoundController::Awake() {
    if (instance && instance.get() != this) {
        core::Destroy(&gameObject());
        return;
    }
    instance = this;
    core::DontDestroyOnLoad(&gameObject());
}

} // namespace tv
