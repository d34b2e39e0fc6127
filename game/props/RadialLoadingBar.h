#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace tv {

// A placeholder for a radial loading bar that scenes attach; it has no behaviour of its own. Scene
// reference: `loadingBar`.
class RadialLoadingBar : public core::Behaviour {
public:
    core::Ref<core::Transform> loadingBar;
};

} // namespace tv
