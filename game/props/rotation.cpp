/*
 * Applies the three angles as one self-space turn per update.
 */
#include "game/props/rotation.h"

#include "platform/core/objects/Transform.h"

namespace tv {

void rotation::Update() {
    transform().Rotate({xRotation, yRotation, zRotation}, core::Space::Self);
}

} // namespace tv
