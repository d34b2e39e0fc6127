/*
 * Keeps layer collisions as 32 rows of bits, where bit b of row a is set while the two layers
 * collide. Set writes both rows of a pair, so the matrix stays symmetric and Ignores needs to read
 * only one.
 */
#include "platform/physics/world/LayerMatrix.h"

#include "platform/core/engine/Debug.h"
#include "platform/physics/world/ProxyInfo.h"

namespace tv::physics {

LayerMatrix::LayerMatrix() {
    rows_.fill(0xffffffffu);
}

bool LayerMatrix::Set(int layer1, int layer2, bool ignore) {
    if (ProxyInfo::LayerBit(layer1) == 0 || ProxyInfo::LayerBit(layer2) == 0) {
        core::Debug::LogError("Physics.IgnoreLayerCollision: layers must be 0..31");
        return false;
    }
    const auto a = static_cast<std::size_t>(layer1);
    const auto b = static_cast<std::size_t>(layer2);
    if (ignore) {
        rows_[a] &= ~ProxyInfo::LayerBit(layer2);
        rows_[b] &= ~ProxyInfo::LayerBit(layer1);
    } else {
        rows_[a] |= ProxyInfo::LayerBit(layer2);
        rows_[b] |= ProxyInfo::LayerBit(layer1);
    }
    return true;
}

// A layer outside 0..31 has no bit and an empty mask, so it ignores everything.
bool LayerMatrix::Ignores(int layer1, int layer2) const {
    return (mask(layer1) & ProxyInfo::LayerBit(layer2)) == 0;
}

std::uint32_t LayerMatrix::mask(int layer) const {
    return ProxyInfo::LayerBit(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u;
}

} // namespace tv::physics
