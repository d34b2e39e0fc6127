#pragma once

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace tv {

// The kit menu's writes to its scene's widgets. The scene fills every reference, but a menu missing one of
// them still runs: each write to an empty reference does nothing.
class MenuWidgets {
public:
    static void Show(const core::Ref<core::GameObject>& object, bool shown);
    // Shows or hides the image's own object.
    static void Show(const core::Ref<ui::Image>& image, bool shown);
    // Whether the image's own object is switched on, whatever its parents.
    static bool IsShown(const core::Ref<ui::Image>& image);
    static void SetToggle(const core::Ref<ui::Toggle>& toggle, bool isOn);
    static bool IsOn(const core::Ref<ui::Toggle>& toggle);
    static void SetSlider(const core::Ref<ui::Slider>& slider, float value);
    static void SetColor(const core::Ref<ui::Image>& image, core::Color color);
};

} // namespace tv
