#pragma once

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace tv::physics {

class WorldStructure;
struct BodyRecord;
struct ColliderRecord;

// Keeps Bullet's poses and the Transforms in step: before a step, what game code moved since the last one
// goes to Bullet (a body whose colliders changed within it is rebuilt); after it, the moving bodies' poses
// are written back to their Transforms.
class PoseSync {
public:
    PoseSync(WorldStructure& structure, btDiscreteDynamicsWorld& world);

    void SyncBody(BodyRecord& body);
    void SyncStandalone(ColliderRecord& collider);
    void WriteBack(const std::vector<std::unique_ptr<BodyRecord>>& bodies);

private:
    // Whether a collider of the body changed layer or scale, or moved within the body, since it was built.
    bool childrenChanged(BodyRecord& body);

    WorldStructure& structure_;
    btDiscreteDynamicsWorld& world_;
};

} // namespace tv::physics
