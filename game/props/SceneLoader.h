#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv {

// Switches an object on when the scene starts, so a scene can keep a group off while it is built and have it
// appear on the first frame. Scene reference: `parentObj`.
class SceneLoader : public core::Behaviour {
public:
    core::Ref<core::GameObject> parentObj;

    void Start() override;
};

} // namespace tv
