/*
 * Writes the target before requesting the loading scene, so the key already holds it when that
 * scene starts.
 */
#include "state/SceneHandOff.h"

#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace tv {

void SceneHandOff::loadSceneViaLoadingScreen(const std::string& target) {
    prefs::PlayerPrefs::SetString(kSceneNameKey, target);
    core::SceneManager::LoadScene(kLoadingScene);
}

} // namespace tv
