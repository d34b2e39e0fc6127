/*
 * Lays out the car chooser: a backdrop and title on a canvas, and a separate object that carries
 * the VehicleSelection component with its click sound. The component must exist before the four
 * buttons, since each click calls one of its methods directly.
 */
#include "scenes/VehicleSelection.h"

#include "frontend/menus/VehicleSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"

namespace tv::scenes {

void BuildVehicleSelection(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "vehicle_bg", {0, 0}, {1280, 720});
    SceneKit::Text(engine, "Title", canvas, "Choose a car", {0, 250});

    core::GameObject& holder = SceneKit::Object(engine, "VehicleSelection");
    auto& click = holder.AddComponent<audio::AudioSource>();
    click.clip = {"button_click", 0.1f};
    auto& chooser = holder.AddComponent<VehicleSelection>();
    chooser.btnSound = &click;

    // Ties a button to a chooser method that takes no arguments. The reference captures are used
    // only during this function; the listener itself is given the chooser and the method.
    const auto bind = [&](const char* name, glm::vec2 at, void (VehicleSelection::*method)()) {
        SceneKit::Button(engine, name, canvas, at).onClick.AddListener(ui::Bind(chooser, method));
    };
    bind("PrevCarButton", {-500, 0}, &VehicleSelection::prevCar);
    bind("NextCarButton", {500, 0}, &VehicleSelection::nextCar);
    bind("SelectCarButton", {300, -260}, &VehicleSelection::toLevelSelection);
    bind("BackButton", {-520, 300}, &VehicleSelection::toMainMenu);
}

} // namespace tv::scenes
