#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// A debugging aid: every frame it writes to the debug log the name of the object whose collider lies under
// the pointer, seen from the scene's main camera.
class RaycastOperation : public core::Behaviour {
public:
    void Update() override;
};

} // namespace tv
