/*
 * Forwards the static scene calls of game code to the scene registry of whichever engine is
 * current at the moment of the call. No state is kept here, so results, refusals and logged errors
 * are those the registry gives.
 */
#include "platform/core/scenes/SceneManager.h"

#include "platform/core/engine/Engine.h"

namespace tv::core {

bool SceneManager::LoadScene(const std::string& name) {
    return Engine::current().scenes().RequestLoad(name);
}
bool SceneManager::LoadScene(int buildIndex) {
    return Engine::current().scenes().RequestLoad(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::current().scenes().RequestLoadAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::current().scenes().RequestLoadAsync(buildIndex);
}

const Scene& SceneManager::GetActiveScene() {
    return Engine::current().scenes().activeScene();
}
int SceneManager::sceneCountInBuildSettings() {
    return Engine::current().scenes().sceneCount();
}

} // namespace tv::core
