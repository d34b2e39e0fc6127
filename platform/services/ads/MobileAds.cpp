/*
 * Forwards initialisation to the ad service of whichever engine is running now.
 */
#include "platform/services/ads/MobileAds.h"

#include "platform/services/ads/MobileAdsService.h"

namespace tv::services {

void MobileAds::Initialize(std::function<void()> onInitialized) {
    MobileAdsService::Current().Initialize(std::move(onInitialized));
}

} // namespace tv::services
