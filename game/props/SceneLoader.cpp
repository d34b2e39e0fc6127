/*
 * Activates the referenced object once at start, if one is set.
 */
#include "game/props/SceneLoader.h"

namespace tv {

void SceneLoader::Start() {
    if (parentObj) {
        parentObj->SetActive(true);
    }
}

} // namespace tv
