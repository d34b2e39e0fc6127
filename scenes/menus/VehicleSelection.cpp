/*
 * Builds the car chooser: a turntable with a model for each car, a camera that follows it, and the
 * buttons that step through the cars. The chooser component receives the button clicks, while
 * VehicleOnShow, on the same object, holds a pointer to it along with the name text and the list
 * of models. Both components exist before the showroom is built, because the showroom fills that
 * list.
 */
#include "scenes/menus/VehicleSelection.h"

#include "frontend/menus/VehicleOnShow.h"
#include "frontend/menus/VehicleSelection.h"
#include "game/cameras/SmoothFollowCSharp.h"
#include "game/props/rotation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Transform.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"

#include <memory>
#include <string>

namespace tv::scenes {
namespace {

// The turntable turns the car on show a little every frame, and the camera trails its heading around it.
constexpr float kTurntablePerFrame = 0.5f;
constexpr float kCameraDistance = 6.0f;
constexpr float kCameraHeight = 2.0f;

// The ten cars on the turntable, one shown at a time, and the camera that trails them.
void Showroom(core::Engine& engine, VehicleOnShow& onShow) {
    core::GameObject& turntable = SceneKit::Object(engine, "Turntable");
    // The step is applied per frame, not per second, so the turning speed follows the frame rate.
    turntable.AddComponent<rotation>().yRotation = kTurntablePerFrame;
    for (int car = 1; car <= VehicleSelection::kCarCount; ++car) {
        const std::string n = std::to_string(car);
        core::GameObject& model = SceneKit::Object(engine, "ChooserCar" + n, &turntable);
        // Each car gets a material named after its number, such as car_paint_3, so no two cars
        // share a paint.
        model.AddComponent<render::MeshRenderer>().setSharedMaterial(
            SceneKit::Paint("car_paint_" + n, SceneKit::CarPaint(car)));
        // All models start hidden; the builder shows none of them and leaves that to
        // VehicleOnShow.
        model.SetActive(false);
        // Appended in car order, so car 1 is at index 0 and car 10 at index 9. Calling Showroom
        // twice for one component would append a second set and break that match.
        onShow.cars.emplace_back(&model);
    }

    core::GameObject& camera = SceneKit::Object(engine, "ChooserCamera");
    camera.tag = "MainCamera";
    // Starts at (0, 2, -6), from the same constants the follow component gets below, so changing
    // the distance or height moves the starting view and the followed view together.
    camera.transform().setPosition({0.0f, kCameraHeight, -kCameraDistance});
    camera.AddComponent<render::Camera>();
    auto& follow = camera.AddComponent<SmoothFollowCSharp>();
    follow.target = &turntable.transform();
    follow.distance = kCameraDistance;
    follow.height = kCameraHeight;
}

} // namespace

void BuildVehicleSelection(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "vehicle_bg", {0, 0}, {1280, 720});
    SceneKit::Text(engine, "Title", canvas, "Choose a car", {0, 250});

    auto& chooser = SceneKit::Screen<VehicleSelection>(engine, "VehicleSelection");
    core::GameObject& holder = chooser.gameObject();

    auto& onShow = holder.AddComponent<VehicleOnShow>();
    onShow.chooser = &chooser;
    onShow.carName = &SceneKit::Text(engine, "CarOnShowName", canvas, "", {0, 180});
    Showroom(engine, onShow);

    const auto bind = [&](const char* name, glm::vec2 at, void (VehicleSelection::*method)()) {
        SceneKit::Button(engine, name, canvas, at).onClick.AddListener(ui::Bind(chooser, method));
    };
    bind("PrevCarButton", {-500, 0}, &VehicleSelection::prevCar);
    bind("NextCarButton", {500, 0}, &VehicleSelection::nextCar);
    bind("SelectCarButton", {300, -260}, &VehicleSelection::toLevelSelection);
    bind("BackButton", {-520, 300}, &VehicleSelection::toMainMenu);
}

} // namespace tv::scenes
