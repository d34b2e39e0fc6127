/*
 * Keeps a running total of requested particles and a playing flag; Awake can only turn the flag
 * on, so a Play() made before it stays in force.
 */
#include "platform/render/particles/ParticleSystem.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

namespace tv::render {

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        core::Debug::LogError("ParticleSystem on " + gameObject().name + ": can't emit a negative count");
        return;
    }
    emitted_ += count;
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        playing_ = true;
    }
}

} // namespace tv::render
