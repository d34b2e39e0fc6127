#pragma once

#include <functional>

namespace tv::services {

// The first ad network's entry point, on the running engine's SDK.
class MobileAds {
public:
    MobileAds() = delete;

    // Starts the SDK; the callback runs on the main thread in a later frame once it is ready.
    static void Initialize(std::function<void()> onInitialized);
};

} // namespace tv::services
