/*
 * Keeps the scenes in the order they were registered, a scene's place in the list being its build
 * index, and holds requested loads until they are taken. A plain request sets one pending index,
 * while background requests queue and advance one at a time from the front. takeReadyLoad moves a
 * finished operation out of the queue into activating_, and finishActivatedLoad later marks it
 * done.
 */
#include "platform/core/scenes/SceneRegistry.h"

#include "platform/core/engine/Debug.h"

#include <algorithm>

namespace tv::core {
namespace {
// nameOf returns this by reference for an index out of range, so it needs static lifetime.
const std::string kNoScene;
} // namespace

// A repeated name gives back the index of its first entry and drops the new builder.
int SceneRegistry::Register(std::string name, Builder builder) {
    if (has(name)) {
        Debug::LogError("Scene '" + name + "' is registered twice; the second registration is ignored");
        return *buildIndexOf(name);
    }
    entries_.push_back({std::move(name), std::move(builder)});
    return sceneCount() - 1;
}

std::optional<int> SceneRegistry::buildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

const std::string& SceneRegistry::nameOf(int buildIndex) const {
    return validIndex(buildIndex) ? entries_[static_cast<std::size_t>(buildIndex)].name : kNoScene;
}

bool SceneRegistry::RequestLoad(const std::string& name) {
    const auto index = buildIndexOf(name);
    if (!index) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the build");
        return false;
    }
    // There is one pending slot, so a later plain request replaces an earlier one that was not yet
    // taken.
    pending_ = *index;
    return true;
}

bool SceneRegistry::RequestLoad(int buildIndex) {
    if (!validIndex(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build");
        return false;
    }
    pending_ = buildIndex;
    return true;
}

std::shared_ptr<AsyncOperation> SceneRegistry::RequestLoadAsync(const std::string& name) {
    const auto index = buildIndexOf(name);
    if (!index) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded in the background because it is not in the build");
        return nullptr;
    }
    return RequestLoadAsync(*index);
}

std::shared_ptr<AsyncOperation> SceneRegistry::RequestLoadAsync(int buildIndex) {
    if (!validIndex(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded in the background because it is not in the build");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex_ = buildIndex;
    // The queue and the caller share the operation: the caller can watch progress or hold
    // activation back, and the load goes on if the caller drops its pointer.
    background_.push_back(operation);
    return operation;
}

// Only the front load gains time, so one held back by allowSceneActivation also holds up those
// behind it. With 0.5 seconds to load, 0.25 elapsed gives a share of 0.5 and progress 0.45.
std::optional<int> SceneRegistry::takeReadyLoad(double unscaledDelta) {
    // Background loads run one after another, as a single loading thread would take them.
    if (background_.empty()) {
        return std::nullopt;
    }
    AsyncOperation& head = *background_.front();
    head.elapsed_ += unscaledDelta;
    // A duration of zero or less counts as loaded at once and avoids the division.
    const double share = backgroundLoadSeconds > 0.0 ? head.elapsed_ / backgroundLoadSeconds : 1.0;
    // Elapsed time keeps growing while activation is held back, hence the cap.
    head.progress_ = static_cast<float>(std::min(0.9, 0.9 * share));
    if (share < 1.0 || !head.allowSceneActivation) {
        return std::nullopt;
    }
    // Copied before the erase, which would otherwise release the queue's hold on the operation
    // whose index is returned below.
    activating_ = background_.front();
    background_.erase(background_.begin());
    return activating_->buildIndex_;
}

// Does nothing when no background load is activating.
void SceneRegistry::finishActivatedLoad() {
    if (activating_) {
        activating_->progress_ = 1.0f;
        activating_->done_ = true;
        activating_.reset();
    }
}

// Reloading the scene that is already active still raises the load count.
void SceneRegistry::setActive(int buildIndex) {
    active_.buildIndex = buildIndex;
    active_.name = nameOf(buildIndex);
    ++loads_;
}

} // namespace tv::core
