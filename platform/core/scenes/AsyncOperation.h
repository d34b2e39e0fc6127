#pragma once

namespace tv::core {

// A background scene load. Progress climbs to 0.9 while the scene loads and stays there until activation
// is allowed; then the scene replaces the running one at the end of a frame and the load is done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneRegistry;
    int buildIndex_ = -1;
    double elapsed_ = 0.0;
    float progress_ = 0.0f;
    bool done_ = false;
};

} // namespace tv::core
