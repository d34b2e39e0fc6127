#pragma once

namespace tv::physics {

// A pass for the calls the physics components keep for their world alone (building, stepping and letting go
// of them): only the world's own parts can make one, so game code cannot make those calls.
class WorldKey {
    friend class PhysicsWorld;
    friend class PoseSync;
    friend class WorldStructure;
    WorldKey() = default;
};

} // namespace tv::physics
