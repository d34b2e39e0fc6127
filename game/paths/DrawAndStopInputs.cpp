/*
 * Start hands the drawer its destination, and Update then turns key presses into its Stop and Draw
 * calls.
 */
#include "game/paths/DrawAndStopInputs.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "platform/input/Input.h"

namespace tv {

void DrawAndStopInputs::Start() {
    if (!navmeshDraw || !destinationTransform) {
        core::Debug::LogWarning("DrawAndStopInputs on " + gameObject().name +
                                ": needs a path drawer and a destination; the keys do nothing");
        return;
    }
    // The position is copied once, so a destination object that moves later does not move the
    // path's end.
    navmeshDraw->destination = destinationTransform->position();
}

void DrawAndStopInputs::Update() {
    if (!navmeshDraw) {
        return;
    }
    // When both keys go down in one frame, Draw runs last and the line stays visible.
    if (input::Input::GetKeyDown(input::KeyCode::S)) {
        navmeshDraw->Stop();
    }
    if (input::Input::GetKeyDown(input::KeyCode::A)) {
        navmeshDraw->Draw();
    }
}

} // namespace tv
