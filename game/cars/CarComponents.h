#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <memory>
#include <vector>

namespace tv::render {
class Material;
} // namespace tv::render

namespace tv {

class GamePlayManager;

// The game's part of each drivable car: its brake lights (a material swap on the first child tagged "Player",
// for car numbers 1..5) and the report of any collision of the car to the drift scorer, which cancels the
// running drift. Scene references: `gpm` (its `lm` holds the brake materials, its `DSM` the scorer) and
// `carIndex`.
class CarComponents : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    int carIndex = 1;
    // Working copy of the brake-light child's materials.
    std::vector<std::shared_ptr<render::Material>> mats;

    // The material slot of the brake lights on the brake-light child.
    static constexpr std::size_t kBrakeLightSlot = 1;
    static constexpr int kCarsWithBrakeLights = 5;

    void BrakeApplied(bool useSharedMaterial);
    void BrakeRelease(bool useSharedMaterial);
    void OnCollisionEnter(const physics::Collision& collision) override;

private:
    void swapBrakeLight(bool applied, bool useSharedMaterial);
    core::GameObject* playerChild() const;
};

} // namespace tv
