/*
 * Forwards the menu's widget calls to the platform, testing toggles, sliders and colour targets
 * for an empty reference first. The two queries answer false for an empty reference, so a missing
 * toggle counts as off and a missing picker as hidden.
 */
#include "racingkit/menu/MenuWidgets.h"

namespace tv {

void MenuWidgets::Show(const core::Ref<core::GameObject>& object, bool shown) {
    core::SetActive(object, shown);
}

void MenuWidgets::Show(const core::Ref<ui::Image>& image, bool shown) {
    core::SetActive(image, shown);
}

bool MenuWidgets::IsShown(const core::Ref<ui::Image>& image) {
    return image && image->gameObject().activeSelf();
}

void MenuWidgets::SetToggle(const core::Ref<ui::Toggle>& toggle, bool isOn) {
    if (toggle) {
        toggle->setIsOn(isOn);
    }
}

bool MenuWidgets::IsOn(const core::Ref<ui::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

void MenuWidgets::SetSlider(const core::Ref<ui::Slider>& slider, float value) {
    if (slider) {
        slider->setValue(value);
    }
}

void MenuWidgets::SetColor(const core::Ref<ui::Image>& image, core::Color color) {
    if (image) {
        image->color = color;
    }
}

} // namespace tv
