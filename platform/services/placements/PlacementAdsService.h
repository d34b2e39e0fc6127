#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/placements/PlacementInitListener.h"
#include "platform/services/placements/PlacementLoadListener.h"
#include "platform/services/placements/PlacementShowListener.h"
#include "platform/services/sdk/FillPolicy.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::services {

class AdInventory;

// The second ad network's SDK, simulated: initialised with a game id and a test flag, then placements are
// loaded and shown by id. Every answer reaches its listener on the main thread after LateUpdate, at the
// earliest in the next frame; a load takes its placement's latency from the AdInventory. A show covers the
// game (the application is paused) until the viewer is done, and a shown placement must be loaded again.
// A listener that goes away first calls Forget, so nothing is told to an object that is gone.
// Get it with engine.system<PlacementAdsService>(); main thread only.
class PlacementAdsService final : public core::EngineSystem {
public:
    static constexpr double kInitializeSeconds = 0.25;

    explicit PlacementAdsService(core::Engine& engine);

    static PlacementAdsService& Current();

    void Initialize(const std::string& gameId, bool testMode, PlacementInitListener* listener);
    // The listener may be null: the result then reaches nobody.
    void Load(const std::string& placementId, PlacementLoadListener* listener = nullptr);
    void Show(const std::string& placementId, PlacementShowListener* listener);
    void Forget(const void* listener);

    bool initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }
    bool isLoaded(const std::string& placementId) const { return loaded_.contains(placementId); }
    int showCount() const { return shows_; }

    void AfterLateUpdate() override;

private:
    struct Answer {
        double due;
        std::uint64_t frame; // not before this frame
        const void* listener;
        bool forgotten;
        // Told whether its listener may still be reached.
        std::function<void(bool)> call;
    };

    void answer(double delay, const void* listener, std::function<void(bool)> call);
    void showPlacement(const std::string& placementId, PlacementShowListener* listener);

    core::Engine& engine_;
    const AdInventory& inventory_;
    std::vector<Answer> answers_;
    std::set<std::string, std::less<>> loaded_;
    std::string gameId_;
    bool initialized_ = false;
    bool testMode_ = false;
    int shows_ = 0;
};

} // namespace tv::services
