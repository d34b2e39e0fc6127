#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

namespace tv::physics {

// The broadphase leaves whose boxes meet a box of space, in the order Bullet's own ray test meets them: the
// tree of moving objects, then that of still ones, each depth first, second child first. A ray inside the
// box that tests only these leaves meets, in the same order, every leaf a walk of the whole tree would open
// for it (a ray through a leaf's box passes through every box above it), so it finds the same hit. A car's
// wheels cast their rays through one such box a step instead of walking the trees four times.
//
// The leaves are the tree's own nodes: the box holds only while nothing is added to, moved in or taken out
// of the broadphase, and is cleared before anything is.
class BroadphaseArea {
public:
    struct Leaf {
        const btDbvtNode* node;
        bool still; // in the tree of still objects, whose boxes are current
    };

    // Whether a box from `low` to `high` lies inside the box gathered last.
    bool Holds(const btVector3& low, const btVector3& high) const;
    // Gathers the leaves that meet the box from `low` to `high`.
    void Gather(const btDbvtBroadphase& broadphase, const btVector3& low, const btVector3& high);
    void Clear();

    const std::vector<Leaf>& leaves() const { return leaves_; }

private:
    void gather(const btDbvtNode* root, bool still, const btDbvtVolume& box);

    bool gathered_ = false;
    btVector3 low_{0, 0, 0};
    btVector3 high_{0, 0, 0};
    std::vector<Leaf> leaves_;
    std::vector<const btDbvtNode*> stack_;
};

} // namespace tv::physics
