#pragma once

#include "platform/core/scenes/AsyncOperation.h"
#include "platform/core/scenes/SceneRegistry.h"

#include <memory>
#include <string>

namespace tv::core {

// Scene loading as game code calls it, on the running engine. Loads happen at the end of the frame.
class SceneManager {
public:
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    // Empty when the scene is not in the build (the error is logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static const Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
};

} // namespace tv::core
