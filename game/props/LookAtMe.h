#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv {

class GamePlayManager;

// A placeholder that scenes attach with a reference to the driving scene's manager; it has no behaviour of
// its own. Scene reference: `gpm`.
class LookAtMe : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
};

} // namespace tv
