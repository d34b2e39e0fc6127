#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// Keeps its object upright: every frame it drops the pitch and roll of its local rotation and keeps the yaw,
// so a traffic car knocked about by contacts never tips over.
class StraightTraffic : public core::Behaviour {
public:
    void Update() override;
};

} // namespace tv
