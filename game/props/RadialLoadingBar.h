#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace tv {

// A placeholder for a radial loading bar that scenes attach; it has no behaviour of its own. Scene
// reference: `loadingBar`.
class RadialLoadingBar : public core::Behaviour {
public:
    core::Ref<core::Transform> loadingBar;
};

} // namespace tv
