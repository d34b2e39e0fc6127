#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/ads/AdError.h"
#include "platform/services/ads/ResponseInfo.h"
#include "platform/services/sdk/AdInventory.h"
#include "platform/services/sdk/MainThreadExecutor.h"
#include "platform/services/sdk/SdkThread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::services {

class BannerView;

// The first ad network's SDK, simulated. It keeps its own thread, on which it raises the life-cycle events of
// advert objects, as the real SDK does; load and initialisation completions come through its main-thread
// executor. Work falls due in simulated real time and runs at the end of the frame in which it falls due, so
// whatever the handlers queue runs in the next frame. Loads answer by the AdInventory's fill policy of their
// unit, and fail at once while the device is offline. A full-screen advert covers the game: the application
// is paused from the moment it opens until it closes, as on a phone.
//
// Get it with engine.system<MobileAdsService>(); its calls are for the main thread.
class MobileAdsService final : public core::EngineSystem {
public:
    static constexpr double kInitializeSeconds = 0.25;
    // How long a full-screen advert stays up when the viewer watches it, and when the viewer skips it.
    static constexpr double kWatchSeconds = 5.0;
    static constexpr double kSkipSeconds = 1.0;

    explicit MobileAdsService(core::Engine& engine);
    ~MobileAdsService() override;

    // The running engine's ad SDK.
    static MobileAdsService& Current();

    void Initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }
    int initializeCount() const { return initializeCalls_; }

    // Runs `task` on the SDK thread `delay` seconds of real time from now.
    void RunOnSdkThread(double delay, std::function<void()> task);
    // Runs `task` on the main thread at the same point of the frame, in order with the SDK thread's work.
    void RunOnMainThread(double delay, std::function<void()> task);
    MainThreadExecutor& executor() { return executor_; }
    std::thread::id sdkThreadId() const { return thread_.id(); }

    // Why a load of `unitId` fails now, or nothing when it may fill; the policy decides the rest.
    std::optional<AdError> LoadError(const std::string& unitId, const FillPolicy& policy) const;
    const FillPolicy& PolicyFor(const std::string& unitId) const { return inventory_.PolicyFor(unitId); }
    ResponseInfo NextResponse(const std::string& unitId);

    // Full-screen adverts on screen: begin when one opens, for `onScreenFor` seconds of real time, end when
    // it closes. Pauses and resumes the game.
    void BeginFullScreen(std::string_view kind, const std::string& unitId, double onScreenFor);
    void EndFullScreen(std::string_view kind, const std::string& unitId);
    bool fullScreenShowing() const { return fullScreenDepth_ > 0; }
    // Real seconds until the last full-screen advert up now is due to close; 0 when none is up.
    double fullScreenSecondsLeft() const;

    // Banner views report themselves here so that what is on screen can be read.
    void Track(const std::shared_ptr<BannerView>& view);
    // "unit@Position" of every live banner view that is shown and holds an advert, in creation order.
    std::vector<std::string> VisibleBanners() const;

    // Receives readable lines as adverts come on and go off the screen (the program's timeline).
    using DisplayListener = std::function<void(std::string_view)>;
    void SetDisplayListener(DisplayListener listener) { displayListener_ = std::move(listener); }
    void Report(std::string_view line) const;

    void EndOfFrame() override;

private:
    struct Work {
        double due;
        std::uint64_t order;
        bool onSdkThread;
        std::function<void()> task;
    };

    void schedule(double delay, bool onSdkThread, std::function<void()> task);
    void runDue();
    void reportBannerChanges();
    // Whether the banners on screen are those last reported, in the same order: most frames, found without
    // naming them.
    bool bannersAsReported() const;

    core::Engine& engine_;
    MainThreadExecutor& executor_;
    const AdInventory& inventory_;
    std::vector<Work> work_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextResponse_ = 1;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    int fullScreenDepth_ = 0;
    double fullScreenUntil_ = 0.0;
    // Every view made and not yet destroyed. As on a phone, a view stays on the screen until it is destroyed,
    // whether or not the game still holds it.
    std::vector<std::shared_ptr<BannerView>> banners_;
    std::vector<std::string> reportedBanners_;
    DisplayListener displayListener_;
    SdkThread thread_;
};

} // namespace tv::services
