/*
 * Looks the state up through the running engine on each call, so the facades keep no reference to
 * it.
 */
#include "platform/render/settings/GraphicsState.h"

#include "platform/core/engine/Engine.h"

namespace tv::render {

GraphicsState::GraphicsState(core::Engine& /*engine*/) {}

GraphicsState& GraphicsState::current() {
    return core::Engine::current().system<GraphicsState>();
}

} // namespace tv::render
