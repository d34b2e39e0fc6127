#pragma once

#include "platform/core/scenes/AsyncOperation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tv::core {

class Engine;

// The running scene as game code sees it.
struct Scene {
    std::string name;
    int buildIndex = -1;
};

// The build's scenes in build order, the running scene, and the loads waiting for the end of the frame.
class SceneRegistry {
public:
    using Builder = std::function<void(Engine&)>;

    // Simulated time a background load takes before it reaches 0.9.
    double backgroundLoadSeconds = 0.5;

    // Adds a scene at the next build index; a name may appear once only.
    int Register(std::string name, Builder builder);
    int sceneCount() const { return static_cast<int>(entries_.size()); }
    std::optional<int> buildIndexOf(const std::string& name) const;
    const std::string& nameOf(int buildIndex) const;
    bool has(const std::string& name) const { return buildIndexOf(name).has_value(); }

    // Requests take effect at the end of the frame. An unknown scene is refused with an error in the log.
    bool RequestLoad(const std::string& name);
    bool RequestLoad(int buildIndex);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int buildIndex);

    const Scene& activeScene() const { return active_; }
    // Scenes loaded so far: what one scene's objects held changes only when this does, so a reader that keeps
    // what it found in a scene knows when to look again.
    int loadCount() const { return loads_; }

    // Told after each load, once the new scene's objects are awake; the program's timeline listens here.
    using LoadedListener = std::function<void(const Scene&)>;
    void AddLoadedListener(LoadedListener listener) { listeners_.push_back(std::move(listener)); }

private:
    friend class Engine;
    struct Entry {
        std::string name;
        Builder builder;
    };

    // Advances background loads by one frame; returns the index a load is ready to activate, if any.
    std::optional<int> takeReadyLoad(double unscaledDelta);
    void finishActivatedLoad();
    const Builder& builder(int buildIndex) const {
        return entries_[static_cast<std::size_t>(buildIndex)].builder;
    }
    void setActive(int buildIndex);
    void notifyLoaded() const {
        for (const auto& listener : listeners_) {
            listener(active_);
        }
    }
    bool validIndex(int buildIndex) const { return buildIndex >= 0 && buildIndex < sceneCount(); }

    std::vector<Entry> entries_;
    Scene active_;
    int loads_ = 0;
    std::optional<int> pending_;
    std::vector<std::shared_ptr<AsyncOperation>> background_;
    std::shared_ptr<AsyncOperation> activating_;
    std::vector<LoadedListener> listeners_;
};

} // namespace tv::core
