#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tv::physics {

// A set of the 32 object layers as bits, and the project's names for the layers. Layer n is bit 1 << n.
// The names are project settings shared by every engine in the process; scenes name the layers they use.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    // The layer of the screens' canvases and everything on them.
    static constexpr int kUILayer = 5;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are left out with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (0..31); an out-of-range layer is refused with an error.
    static void SetLayerName(int layer, std::string name);
};

} // namespace tv::physics
