/*
 * Reads and writes the screen fields of the current GraphicsState. The class holds no data of its
 * own, so each call acts on the engine that is running at that moment. SetResolution checks its
 * sizes before it writes and leaves the orientation alone, while setOrientation may also swap the
 * stored width and height.
 */
#include "platform/render/camera/Screen.h"

#include "platform/core/engine/Debug.h"
#include "platform/render/settings/GraphicsState.h"

#include <string>
#include <utility>

namespace tv::render {

int Screen::width() {
    return GraphicsState::current().screenWidth;
}
int Screen::height() {
    return GraphicsState::current().screenHeight;
}
bool Screen::fullScreen() {
    return GraphicsState::current().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        core::Debug::LogError("Screen: a resolution of " + std::to_string(width) + " x " +
                              std::to_string(height) + " was refused");
        return;
    }
    GraphicsState& state = GraphicsState::current();
    state.screenWidth = width;
    state.screenHeight = height;
    state.fullScreen = fullScreen;
}

ScreenOrientation Screen::orientation() {
    return GraphicsState::current().orientation;
}

void Screen::setOrientation(ScreenOrientation value) {
    GraphicsState& state = GraphicsState::current();
    state.orientation = value;
    const bool portrait =
        value == ScreenOrientation::Portrait || value == ScreenOrientation::PortraitUpsideDown;
    const bool landscape =
        value == ScreenOrientation::LandscapeLeft || value == ScreenOrientation::LandscapeRight;
    // A square frame, or one that already lies the right way, is kept, so repeating an orientation
    // does not turn the frame back: Portrait makes 1920 x 1080 into 1080 x 1920, and a second
    // Portrait changes nothing.
    if ((portrait && state.screenWidth > state.screenHeight) ||
        (landscape && state.screenHeight > state.screenWidth)) {
        std::swap(state.screenWidth, state.screenHeight);
    }
}

int Screen::sleepTimeout() {
    return GraphicsState::current().sleepTimeout;
}
void Screen::setSleepTimeout(int value) {
    GraphicsState::current().sleepTimeout = value;
}

} // namespace tv::render
