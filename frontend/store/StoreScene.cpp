/*
 * Pays coins for watched videos. A button passes an offer number, which is kept in a global until
 * the ad manager calls back; the callback then raises that offer's stored counter and pays once
 * the target is reached. Counters live in the preferences and the labels are redrawn from there,
 * so a label must be refreshed after each write. The offer table supplies the key, target, payment
 * and event names.
 */
#include "frontend/store/StoreScene.h"

#include "ads/manager/AdsManager.h"
#include "analytics/LogHelper.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <cstddef>

namespace tv {

using prefs::PlayerPrefs;

namespace {

// Entries 0 and 2 follow the selection and entry 1 is its opposite, so the two button looks are
// never both on.
void showTab(const std::array<core::Ref<core::GameObject>, 3>& tab, bool selected) {
    core::SetActive(tab[0], selected);
    core::SetActive(tab[1], !selected);
    core::SetActive(tab[2], selected);
}

bool isOffer(int offer) {
    return offer >= 1 && offer <= StoreScene::kOfferCount;
}

} // namespace

// Built on the first call and shared afterwards. Each entry points to its counter key rather than
// copying it, so those strings must outlive the table.
const std::array<StoreScene::Offer, StoreScene::kOfferCount>& StoreScene::offers() {
    static const std::array<Offer, kOfferCount> table = {{
        {&GameConstants::tuktuk1Counter, 1, 500, " Got 500 Coins", "_RewardVideo_Store_500Coin_Claimed",
         "_RewardVideo_Store_500CoinsBTN_Clicked"},
        // The only grant event without a leading underscore: analytics reports have always read it so.
        {&GameConstants::tuktuk2Counter, 2, 1500, " Got 1500 Coins", "RewardVideo_Store_1500Coin_Claimed",
         "_RewardVideo_Store_1500CoinsBTN_Clicked"},
        {&GameConstants::tuktuk3Counter, 3, 3000, " Got 3000 Coins", "_RewardVideo_Store_3000Coin_Claimed",
         "_RewardVideo_Store_3000CoinsBTN_Clicked"},
        {&GameConstants::tuktuk4Counter, 4, 5000, " Got 5000 Coins", "_RewardVideo_Store_5000Coin_Claimed",
         "_RewardVideo_Store_5000CoinsBTN_Clicked"},
        {&GameConstants::tuktuk5Counter, 5, 7500, " Got 7500 Coins", "_RewardVideo_Store_7500Coin_Claimed",
         "_RewardVideo_Store_7500CoinsBTN_Clicked"},
        {&GameConstants::tuktuk6Counter, 8, 9000, " Got 9000 Coins", "_RewardVideo_Store_9000Coin_Claimed",
         "_RewardVideo_Store_9000CoinsBTN_Clicked"},
    }};
    return table;
}

// `offer` must be 1 to 6, as it isn't checked here. Offer 6 with a counter of 3 gives "Get It Now
// 3 / 8".
std::string StoreScene::progressText(int offer, int counter) {
    const Offer& entry = offers()[static_cast<std::size_t>(offer - 1)];
    return "Get It Now " + std::to_string(counter) + " / " + std::to_string(entry.viewsNeeded);
}

void StoreScene::Start() {
    for (int offer = 1; offer <= kOfferCount; ++offer) {
        showProgress(offer);
    }
}

void StoreScene::panels(int num) {
    const bool currencies = num == 2;
    const bool special = num == 3;
    // Exactly one of the three conditions holds for any number, so one tab is always selected.
    showTab(WatchAd, !currencies && !special);
    showTab(Curencies, currencies);
    showTab(SpecialOffer, special);
}

void StoreScene::showConsoliRewardedAd(int val) {
    AdsManager* ads = AdsManager::instance();
    // The guard drops a second press within half a second of the first, before it can replace the
    // offer number.
    if (oneTimeRewardCheck || ads == nullptr) {
        return;
    }
    // Set before the video is requested, since `testReward` reads it to learn which offer to
    // credit. It has to keep this value until then.
    GameConstants::activeTrack = val;
    // The ad manager outlives the store panel; its stored actions must not reach a store that is gone.
    ads->ShowRewardedVideo(core::WhileAlive(this, &StoreScene::testReward),
                           core::WhileAlive(this, &StoreScene::handleRewardFail));
    oneTimeRewardCheck = true;
    // The guard is lifted by time alone, not by how the video ends.
    Invoke("setBackCheck", kRewardGuardSeconds, [this] { setBackCheck(); });
}

// Credits one finished video. For offer 2 with a stored count of 1, the count becomes 2 and meets
// its target: 1500 coins are paid, the count returns to 0 and the label reads "Get It Now 0 / 2".
void StoreScene::testReward() {
    const int offer = GameConstants::activeTrack;
    // The number comes from a shared global, so it is checked before it is used as a table index.
    if (!isOffer(offer)) {
        return;
    }
    const Offer& entry = offers()[static_cast<std::size_t>(offer - 1)];
    const int counter = core::Mathf::AddClamped(PlayerPrefs::GetInt(*entry.counterKey, 0), 1);
    // Stored before `showProgress`, which reads the count back from the preferences.
    PlayerPrefs::SetInt(*entry.counterKey, counter);
    showProgress(offer);
    if (offer == 1) {
        core::Debug::Log(core::SceneManager::GetActiveScene().name + "_RewardVideo_Store_500Coin_" +
                         *entry.counterKey + " / 1");
    }
    // A counter already past its target (kept by an older build, or by a crash between the count and the
    // pay) pays as one that reaches it.
    if (counter >= entry.viewsNeeded) {
        CoinBalance::Add(entry.coins);
        // Starts the next round, so the same offer can be earned again; views beyond the target
        // aren't carried over.
        PlayerPrefs::SetInt(*entry.counterKey, 0);
        PlayerPrefs::Save();
        // Drawn a second time because the count has just gone back to zero.
        showProgress(offer);
        core::SetActive(congrats, true);
        if (congratsText) {
            congratsText->text = entry.congratsText;
        }
        LogHelper::LogSceneEvent(entry.grantEvent);
    }
    // Logged for each counted view, including the one that pays, where it follows the grant event.
    LogHelper::LogSceneEvent(entry.viewEvent);
}

void StoreScene::setBackCheck() {
    oneTimeRewardCheck = false;
}

void StoreScene::handleRewardFail() {}

void StoreScene::changeScene() {
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kModeSelection);
}

// Reads the stored count instead of taking one as an argument, so the label can't differ from what
// is saved. An offer without a label is skipped.
void StoreScene::showProgress(int offer) {
    const auto& label = WatchAdText[static_cast<std::size_t>(offer - 1)];
    if (label) {
        label->text = progressText(
            offer, PlayerPrefs::GetInt(*offers()[static_cast<std::size_t>(offer - 1)].counterKey, 0));
    }
}

} // namespace tv
