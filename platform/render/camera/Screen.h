#pragma once

namespace tv::render {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
    Landscape = LandscapeLeft,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The running engine's screen: its size in pixels, its orientation and when the device may dim and sleep.
// Headless the screen is a 1920 x 1080 landscape frame that no one looks at.
class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    // Sizes below one pixel are refused with an error.
    static void SetResolution(int width, int height, bool fullScreen);

    static ScreenOrientation orientation();
    // A portrait orientation stands the frame upright, a landscape one lays it down; auto-rotation keeps it.
    static void setOrientation(ScreenOrientation value);

    // Seconds of idle before the device sleeps, or SleepTimeout::NeverSleep / SystemSetting.
    static int sleepTimeout();
    static void setSleepTimeout(int value);
};

} // namespace tv::render
