/*
 * Caches the broadphase leaves that meet a box, so that several short rays close together can
 * share one tree walk. A caller asks Holds first and calls Gather when the answer is no; Clear
 * makes the next Holds fail.
 */
#include "platform/physics/queries/BroadphaseArea.h"

namespace tv::physics {

bool BroadphaseArea::Holds(const btVector3& low, const btVector3& high) const {
    return gathered_ && low.x() >= low_.x() && low.y() >= low_.y() && low.z() >= low_.z() &&
           high.x() <= high_.x() && high.y() <= high_.y() && high.z() <= high_.z();
}

void BroadphaseArea::Gather(const btDbvtBroadphase& broadphase, const btVector3& low, const btVector3& high) {
    // This is set even if no leaf is found, since an empty area is a valid answer too.
    gathered_ = true;
    low_ = low;
    high_ = high;
    leaves_.clear();
    const btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    gather(broadphase.m_sets[0].m_root, false, box);
    gather(broadphase.m_sets[1].m_root, true, box);
}

void BroadphaseArea::Clear() {
    gathered_ = false;
    leaves_.clear();
}

void BroadphaseArea::gather(const btDbvtNode* root, bool still, const btDbvtVolume& box) {
    if (root == nullptr) {
        return;
    }
    stack_.clear();
    stack_.push_back(root);
    while (!stack_.empty()) {
        const btDbvtNode* node = stack_.back();
        stack_.pop_back();
        if (!Intersect(node->volume, box)) {
            continue;
        }
        if (node->isinternal()) {
            stack_.push_back(node->childs[0]);
            // The child pushed last is opened first. Swapping these pushes would change the leaf
            // order, and with it which of two equally near hits a ray keeps.
            stack_.push_back(node->childs[1]);
        } else {
            leaves_.push_back({node, still});
        }
    }
}

} // namespace tv::physics
