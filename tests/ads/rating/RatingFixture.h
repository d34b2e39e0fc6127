#pragma once

#include "ads/rating/PromoAdsRemove.h"
#include "ads/rating/rateUsManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace tv::test {

// A fresh engine with the rating prompt's process-wide state as a fresh process has it.
class RatingFixture : public EngineFixture {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static bool rated() { return prefs::PlayerPrefs::GetInt("RateUsStatus", 0) != 0; }
    // A hidden panel as the scenes hold it.
    core::GameObject& hidden(const std::string& name) {
        core::GameObject& object = make(name);
        object.SetActive(false);
        return object;
    }

private:
    static void reset() {
        rateUsManager::instance.reset();
        PromoAdsRemove::tempCountForPromotionRateUs = 3;
    }
};

} // namespace tv::test
