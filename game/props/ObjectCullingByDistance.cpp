/*
 * Passes one active flag to each listed object that still exists.
 */
#include "game/props/ObjectCullingByDistance.h"

namespace tv {

void ObjectCullingByDistance::CarOff(bool val) {
    for (const auto& object : objectsToCull) {
        if (object) {
            object->SetActive(val);
        }
    }
}

} // namespace tv
