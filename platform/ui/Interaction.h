#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace tv::ui {

class Button;
class PointerDrag;
class PointerHold;
class Slider;
class Toggle;

// The one route by which a player's pointer reaches the widgets, used alike by tests, the autoplay driver
// and the window front end. An action lands only when the widget's object is active in the hierarchy, the
// widget is enabled, a button, toggle or slider is interactable, and the graphic on the widget's object (if
// it has one) is enabled and a raycast target. Each returns whether the action landed; when it does not, the
// log says why.
//
// Not modelled: geometry. Whether another panel covers the widget on screen is not checked.

bool Click(Button& button);
// A tap on a toggle flips it.
bool Click(Toggle& toggle);
bool SetToggle(Toggle& toggle, bool isOn);
bool SetSlider(Slider& slider, float value);
bool PointerDown(PointerHold& hold);
// Lifting the finger always reaches a control that a press reached, even one switched off under the finger,
// so an input can never stay held after the finger has gone.
bool PointerUp(PointerHold& hold);
// A finger lands on a drag control, moves on it and lifts, at offsets from its centre in units of its half
// size. An offset that is not a number is refused. Like PointerUp, the lift always reaches a control that a
// landing reached, and a move reaches it for as long as the finger stays.
bool DragBegin(PointerDrag& drag, glm::vec2 offset);
bool DragTo(PointerDrag& drag, glm::vec2 offset);
bool DragEnd(PointerDrag& drag);

// The same, on the first active object of that name that carries the widget.
bool ClickNamed(const std::string& name);
bool SetToggleNamed(const std::string& name, bool isOn);
bool SetSliderNamed(const std::string& name, float value);
bool PointerDownNamed(const std::string& name);
bool PointerUpNamed(const std::string& name);

} // namespace tv::ui
