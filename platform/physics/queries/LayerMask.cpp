/*
 * Keeps one table of layer names for the process and translates between names, layer numbers and
 * bit masks. Lookups scan the table, and GetMask builds its bits from those lookups.
 */
#include "platform/physics/queries/LayerMask.h"

#include "platform/core/engine/Debug.h"

#include <array>

namespace tv::physics {
namespace {

// The built-in layers every project starts with; the rest are unnamed until a scene names them.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    // The table is built on first use, so it is ready however early another file's initialisation
    // asks for it.
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> built{};
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[2] = "Ignore Raycast";
        built[4] = "Water";
        built[LayerMask::kUILayer] = "UI";
        return built;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // The match is exact, including case. If two layers share a name, the lower one is
        // returned.
        if (names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            core::Debug::LogWarning("LayerMask.GetMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // Default (0) and Water (4) give 1 | 16 = 17, and a repeated name changes nothing. The
        // shift is unsigned so that layer 31 can use the top bit.
        bits |= 1u << static_cast<unsigned>(layer);
    }
    return static_cast<int>(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        core::Debug::LogError("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is not 0..31");
        return;
    }
    // The old name is replaced and no longer found; an empty string leaves the layer unnamed.
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace tv::physics
