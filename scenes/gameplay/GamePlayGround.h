#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The driving scene's ground: the grass with a low wall along each of its edges, the ring road painted on
// it, and the water.
class GamePlayGround {
public:
    explicit GamePlayGround(core::Engine& engine) : engine_(engine) {}
    void Build();

private:
    void worldEdge();

    core::Engine& engine_;
};

} // namespace tv::scenes
