#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarPrefab.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/car/CarTouchControls.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/ui/PointerHold.h"

#include <string>

namespace tv::packages::test {

// A flat world for the car package's tests and benchmark: ground of 400 m tiles with its top at y = 0, the
// on-screen drive buttons and the stock car standing at the origin facing +z.
struct CarWorld {
    static constexpr int kGroundTilesEachWay = 2; // 5 x 5 tiles: 2 km square
    static constexpr float kTile = 400.0f;

    core::Engine& engine;
    CarTouchControls* controls = nullptr;
    CarController* car = nullptr;

    explicit CarWorld(core::Engine& running) : engine(running) {
        for (int i = -kGroundTilesEachWay; i <= kGroundTilesEachWay; ++i) {
            for (int j = -kGroundTilesEachWay; j <= kGroundTilesEachWay; ++j) {
                core::GameObject& tile = engine.CreateObject("Ground");
                tile.AddComponent<physics::BoxCollider>().setSize({kTile, 1.0f, kTile});
                tile.transform().setPosition(
                    {static_cast<float>(i) * kTile, -0.5f, static_cast<float>(j) * kTile});
            }
        }
        core::GameObject& canvas = engine.CreateObject("Drive Controls");
        controls = &canvas.AddComponent<CarTouchControls>();
        controls->gasButton = &button(canvas, "Gas");
        controls->brakeButton = &button(canvas, "Brake");
        controls->leftButton = &button(canvas, "Left");
        controls->rightButton = &button(canvas, "Right");
        controls->handbrakeButton = &button(canvas, "Handbrake");
        controls->boostButton = &button(canvas, "Boost");
        car = &CarPrefab{}.Build(engine.CreateObject("Car"));
    }

    ui::PointerHold& button(core::GameObject& canvas, const std::string& name) {
        core::GameObject& object = engine.CreateObject(name);
        object.transform().SetParent(&canvas.transform(), false);
        return object.AddComponent<ui::PointerHold>();
    }

    // The largest sideways slip of the rear tyres in the last step.
    float rearSideSlip() const {
        float largest = 0.0f;
        for (const physics::WheelCollider* wheel : {car->rearLeftWheel.get(), car->rearRightWheel.get()}) {
            physics::WheelHit hit;
            wheel->GetGroundHit(hit);
            largest = std::max(largest, std::abs(hit.sidewaysSlip));
        }
        return largest;
    }
};

} // namespace tv::packages::test
