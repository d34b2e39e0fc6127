/*
 * Lays out each mission of the layout table as a level object plus a start point on the ring and
 * hands both to the level manager. The table picks the kind: a positive count builds a chain of
 * trigger gates closed by a finish, and 0 builds one parking bay. Either way the level ends in a
 * DestinationPoint, which also holds what to bring back for another run.
 */
#include "scenes/gameplay/GamePlayMissions.h"

#include "game/missions/CheckPoints.h"
#include "game/missions/DestinationPoint.h"
#include "game/missions/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayLayout.h"

#include <cmath>
#include <vector>

namespace tv::scenes {
namespace {
using Layout = GamePlayLayout;
} // namespace

core::GameObject& GamePlayMissions::object(const std::string& name, core::GameObject* parent) {
    return SceneKit::Object(engine_, name, parent);
}

void GamePlayMissions::Build() {
    for (int number = 1; number <= static_cast<int>(Layout::kCheckpoints.size()); ++number) {
        const float start = Layout::MissionStart(number);
        core::GameObject& startPoint =
            SceneKit::Placed(engine_, "MissionStart" + std::to_string(number), nullptr,
                             Layout::RingPoint(start), Layout::RingHeading(start));
        // Start points and levels are appended in the same pass, so index n - 1 in both lists
        // belongs to mission n. Skipping one of the two pushes would pair later missions with the
        // wrong start.
        lm_.startingPoints.push_back(&startPoint);

        core::GameObject& level = object("Mission" + std::to_string(number));
        if (Layout::kCheckpoints[static_cast<std::size_t>(number - 1)] > 0) {
            checkpointMission(level, number);
        } else {
            parkingMission(level, number);
        }
        // Switched off only once its content is complete, so all ten missions can share the ring
        // without their triggers overlapping in play.
        level.SetActive(false);
        lm_.levels.push_back(&level);
    }
}

// Needs a count above zero, since the finish is wired to both ends of the chain; Build's test of
// the table guarantees it.
void GamePlayMissions::checkpointMission(core::GameObject& level, int missionNumber) {
    const float start = Layout::MissionStart(missionNumber);
    const int count = Layout::kCheckpoints[static_cast<std::size_t>(missionNumber - 1)];
    auto place = [&](core::GameObject& gate, float along) {
        const float at = Layout::AwayFromCorners(along);
        gate.transform().setPosition(Layout::RingPoint(at) + glm::vec3(0.0f, 1.5f, 0.0f));
        gate.transform().setEulerAngles({0.0f, Layout::RingHeading(at), 0.0f});
        auto& box = gate.AddComponent<physics::BoxCollider>();
        box.setSize({Layout::kCheckpointSize.x, Layout::kCheckpointSize.y, Layout::kCheckpointSize.z});
        box.setIsTrigger(true);
    };

    std::vector<CheckPoints*> chain;
    float along = start;
    for (int k = 0; k < count; ++k) {
        // The adjusted distance is carried on, so a gate moved off a corner shifts those after it
        // too. Mission 10 adds 21 steps of 40 m, about 840 m on a ring of 800 m, and nothing here
        // wraps the distance back to one lap.
        along = Layout::AwayFromCorners(along + Layout::kCheckpointSpacing);
        core::GameObject& gate = object("Checkpoint" + std::to_string(k + 1), &level);
        gate.tag = "Checkpoint";
        place(gate, along);
        auto& checkpoint = gate.AddComponent<CheckPoints>();
        // The gate switches itself off as it is passed, so its chime plays from beside it.
        auto& sound =
            object("CheckpointSound" + std::to_string(k + 1), &level).AddComponent<audio::AudioSource>();
        sound.clip = {"checkpoint", 0.5f};
        checkpoint.SoundClick = &sound;
        core::GameObject& sparks = object("Sparks", &gate);
        sparks.SetActive(false);
        checkpoint.hitparticles = &sparks;
        // Only the first gate stays on; each later one waits, hidden, as the next destination of
        // the gate before it.
        if (!chain.empty()) {
            chain.back()->nextDestination = &gate;
            gate.SetActive(false);
        }
        chain.push_back(&checkpoint);
    }

    core::GameObject& finish = object("Finish", &level);
    finish.tag = "Finish";
    place(finish, along + Layout::kCheckpointSpacing);
    auto& end = finish.AddComponent<DestinationPoint>();
    // Reaching the finish restores the chain for a later run of the same mission.
    end.reNewCheckpoint = &chain.front()->gameObject();
    chain.back()->nextDestination = &finish;
    finish.SetActive(false);
}

void GamePlayMissions::parkingMission(core::GameObject& level, int missionNumber) {
    const float along = Layout::AwayFromCorners(Layout::MissionStart(missionNumber) + Layout::kParkingAhead);
    const float yaw = Layout::RingHeading(along);
    const float radians = glm::radians(yaw);
    // The left-hand side of the heading, which is the inner side on a counter-clockwise ring. A
    // yaw of 90 gives (0, 0, 1), pointing from the south side towards the middle.
    const glm::vec3 inward{-std::cos(radians), 0.0f, std::sin(radians)};
    const glm::vec3 bay = Layout::RingPoint(along) + inward * Layout::kParkingSideOffset;

    core::GameObject& spot = SceneKit::Placed(engine_, "ParkingSpot", &level, bay, yaw);
    spot.tag = "Parked";
    auto& zone = spot.AddComponent<physics::BoxCollider>();
    zone.setSize(Layout::kParkingZoneSize);
    zone.setCenter({0.0f, 1.0f, 0.0f});
    zone.setIsTrigger(true);
    auto& end = spot.AddComponent<DestinationPoint>();
    core::GameObject& parked = object("ParkedMarker", &spot);
    parked.SetActive(false);
    end.parked = &parked;
    end.inParkingProcess = &object("ParkingMarker", &spot);
    end.reNewCheckpoint = &SceneKit::Placed(engine_, "ParkingSign", &spot, {0.0f, 3.0f, 0.0f});
}

} // namespace tv::scenes
