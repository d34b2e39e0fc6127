/*
 * Gives the capture a colour for each sprite name the table lists, as red, green, blue and opacity
 * from 0 to 1.
 */
#include "app/play/SpritePalette.h"

#include "platform/window/capture/SceneCapture.h"

namespace tv::app {

void SpritePalette::Apply(window::SceneCapture& capture) {
    // The assignment replaces the whole table, so colours set earlier do not survive it. The last
    // number sets how much shows through: touch_button at 0.55 lets the scene behind it show,
    // while button at 1.0 hides it.
    capture.spriteColors = {
        {"splash_bg", {0.70f, 0.78f, 0.86f, 1.0f}},     {"menu_bg", {0.66f, 0.76f, 0.86f, 1.0f}},
        {"loading_bg_0", {0.72f, 0.70f, 0.82f, 1.0f}},  {"loading_bg_1", {0.70f, 0.82f, 0.74f, 1.0f}},
        {"loading_bar", {0.30f, 0.85f, 0.35f, 1.0f}},   {"button", {0.95f, 0.55f, 0.10f, 1.0f}},
        {"touch_button", {0.85f, 0.88f, 0.92f, 0.55f}}, {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"panel", {0.93f, 0.94f, 0.96f, 0.96f}},        {"fuel_gauge", {0.95f, 0.80f, 0.15f, 1.0f}},
        {"nitro_bar", {0.20f, 0.65f, 1.0f, 1.0f}},      {"multiplier_bar", {0.90f, 0.30f, 0.75f, 1.0f}},
        {"wrong_way", {0.85f, 0.12f, 0.1f, 1.0f}},      {"brake_warning", {0.98f, 0.62f, 0.1f, 1.0f}},
        {"needle", {0.95f, 0.2f, 0.15f, 1.0f}},         {"stick_base", {0.85f, 0.88f, 0.92f, 0.40f}},
        {"stick_knob", {0.95f, 0.96f, 0.98f, 0.85f}},   {"steering_wheel", {0.15f, 0.16f, 0.18f, 0.70f}},
        {"wheel_mark", {0.95f, 0.75f, 0.10f, 1.0f}},    {"swatch", {1.0f, 1.0f, 1.0f, 1.0f}},
    };
}

} // namespace tv::app
