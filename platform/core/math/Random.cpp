/*
 * Sends each draw to the running engine's single generator, so all callers share one sequence and
 * every draw shifts the ones after it.
 */
#include "platform/core/math/Random.h"

#include "platform/core/engine/Engine.h"

namespace tv::core {

int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::current().random().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Engine::current().random().Range(minInclusive, maxInclusive);
}
float Random::value() {
    return Engine::current().random().value();
}

} // namespace tv::core
