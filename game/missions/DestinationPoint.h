#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv {

class GamePlayManager;

// A mission end point, a trigger whose own tag is its role: "Finish" ends a checkpoint chain with the finish
// cut-scene, "Water" fails the mission, "Parked" runs the parking test (the car must stay between 0.2 and
// 1.1 from the `parked` marker for half a second), then the parking cut-scene. Either cut-scene ends in the
// mission's completion. Scene references: `parked`, `inParkingProcess` and `reNewCheckpoint` (the chain's
// first checkpoint, restored for a later run); `gpm` is found on the first frame. The trigger needs a
// collider set as a trigger on the same object.
class DestinationPoint : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    // The parking marker: its position is the parking reference; shown while the car is inside the band.
    core::Ref<core::GameObject> parked;
    // Shown while the car is outside the band.
    core::Ref<core::GameObject> inParkingProcess;
    core::Ref<core::GameObject> reNewCheckpoint;
    // The parking test runs.
    bool checkDistance = false;
    // The car is inside the band; the acceptance is pending or done.
    bool onetimeCheck = false;
    // The parking was accepted and its cut-scene runs.
    bool complete = false;

    static constexpr float kParkedNear = 0.2f;
    static constexpr float kParkedFar = 1.1f;
    static constexpr float kParkedHold = 0.5f;
    static constexpr float kReachedDelay = 0.5f;
    static constexpr float kParkingCutscene = 7.0f;
    static constexpr float kFinishCutscene = 5.5f;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnCollisionEnter(const physics::Collision& collision) override;

    void cehckpointCutscene();
    void parkedFunc();
    void levelFailed();
    void levelComplete();

private:
    void parkingTest();
    void showParked(bool inside);
    void haltCountdown() const;
};

} // namespace tv
