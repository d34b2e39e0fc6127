/*
 * Switches the objective box on and off and trades places with the main canvas, so that one is
 * shown while the other is hidden. showObjBox keeps a text up until hideObjBox is called. scaleUp
 * instead starts a timed chain, in which scaleDown plays the closing and hideDialog then gives the
 * main canvas back. dialog changes just the text and leaves visibility to its caller.
 */
#include "game/missions/DialogScript.h"

#include "game/driving/GamePlayManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"

#include <array>
#include <cstddef>

namespace tv {
namespace {

constexpr std::array<const char*, 10> kObjectives = {
    "Collect 4 CheckPoints In 90 Secs",   "Park your car to Mall Parking",
    "Collect 6 CheckPoints In 90 Secs",   "Park your car to RoadSide",
    "Collect 7 CheckPoints In 90 Secs",   "Park your car to RoundAbout",
    "Collect 9 CheckPoints In 180 Secs",  "Park your car to Sideways",
    "Collect 19 CheckPoints In 250 Secs", "Collect 21 CheckPoints In 250 Secs"};

} // namespace

void DialogScript::dialog(int num) {
    // Number 1 reads entry 0 and 10 reads entry 9. Zero and 11 stop here, before the subtraction
    // could give an index outside the table.
    if (num >= 1 && static_cast<std::size_t>(num) <= kObjectives.size()) {
        setText(kObjectives[static_cast<std::size_t>(num - 1)]);
    }
}

void DialogScript::hideObjBox() {
    gameObject().SetActive(false);
    showMainCanvas(true);
    core::Time::setTimeScale(1.0f);
}

void DialogScript::showObjBox(const std::string& text) {
    showMainCanvas(false);
    setText(text);
    gameObject().SetActive(true);
}

void DialogScript::scaleUp(const std::string& text) {
    showMainCanvas(false);
    gameObject().SetActive(true);
    setText(text);
    // Clears the flag an earlier scaleDown left set; otherwise a box shown again could go straight
    // into its closing.
    setComplete(false);
    // With 3.5 seconds here and 1.2 in scaleDown, the box is gone 4.7 seconds after it appeared.
    Invoke("scaleDown", kShowSeconds, [this] { scaleDown(); });
}

void DialogScript::scaleDown() {
    setComplete(true);
    Invoke("hideDialog", kCloseSeconds, [this] { hideDialog(); });
}

void DialogScript::hideDialog() {
    gameObject().SetActive(false);
    showMainCanvas(true);
}

void DialogScript::setComplete(bool value) const {
    if (auto* animator = gameObject().GetComponentInChildren<anim::Animator>(true)) {
        animator->SetBool("complete", value);
    }
}

void DialogScript::setText(const std::string& text) const {
    if (dialogText) {
        dialogText->text = text;
    }
}

void DialogScript::showMainCanvas(bool show) const {
    if (gpm && gpm->mainCanvas) {
        gpm->mainCanvas->SetActive(show);
    }
}

} // namespace tv
