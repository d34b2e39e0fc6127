/*
 * Tracks whether the held mesh is this filter's own, which is so when own_ equals the address in
 * shared_. setSharedMesh clears that mark and setMesh sets it; mesh() copies an unmarked mesh once
 * and marks the copy.
 */
#include "platform/render/renderers/MeshFilter.h"

#include <utility>

namespace tv::render {

void MeshFilter::setSharedMesh(std::shared_ptr<geometry::Mesh> mesh) {
    shared_ = std::move(mesh);
    own_ = nullptr;
}

const std::shared_ptr<geometry::Mesh>& MeshFilter::mesh() {
    if (shared_ == nullptr) {
        shared_ = std::make_shared<geometry::Mesh>();
        own_ = shared_.get();
    } else if (shared_.get() != own_) {
        shared_ = shared_->Instantiate();
        own_ = shared_.get();
    }
    return shared_;
}

void MeshFilter::setMesh(std::shared_ptr<geometry::Mesh> mesh) {
    shared_ = std::move(mesh);
    // Read from shared_, because the move has left the parameter empty.
    own_ = shared_.get();
}

} // namespace tv::render
