/*
 * Reads and sets the device profile held in the current GraphicsState, so a value set here belongs
 * to that engine and does not carry over to another.
 */
#include "platform/render/settings/SystemInfo.h"

#include "platform/core/engine/Debug.h"
#include "platform/render/settings/GraphicsState.h"

#include <utility>

namespace tv::render {

int SystemInfo::systemMemorySize() {
    return GraphicsState::current().systemMemorySize;
}
std::string SystemInfo::graphicsDeviceName() {
    return GraphicsState::current().graphicsDeviceName;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    // Zero is accepted, and a refused size leaves the earlier one in place.
    if (megabytes < 0) {
        core::Debug::LogError("SystemInfo: a memory size can't be negative");
        return;
    }
    GraphicsState::current().systemMemorySize = megabytes;
}

void SystemInfo::SetGraphicsDeviceName(std::string name) {
    GraphicsState::current().graphicsDeviceName = std::move(name);
}

} // namespace tv::render
