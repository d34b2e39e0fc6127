#pragma once

#include "platform/render/renderers/Material.h"

#include <memory>
#include <string>

namespace tv::render {

// Render assets by path ("material/path_mat"), as an engine loads them from the build's resources. Headless
// the program's set-up registers the few assets that code loads by path.
class Resources {
public:
    static void AddMaterial(const std::string& path, std::shared_ptr<Material> material);
    // The material at `path`, or null (with a warning) when there is none.
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);
};

} // namespace tv::render
