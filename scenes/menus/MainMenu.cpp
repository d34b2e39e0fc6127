/*
 * Builds the main menu: the title and navigation buttons first, then the pop-up panels, each
 * paired with the component that drives it. MainMenu handles navigation, store, settings and exit,
 * while the privacy, reward and rating helpers attach components of their own. The build order is
 * the stacking order, so a panel must be made after whatever it has to cover. Some steps also need
 * earlier results: the rewards panel takes the menu's cash text and garage button, and the rating
 * prompt attaches itself to the exit dialog.
 */
#include "scenes/menus/MainMenu.h"

#include "ads/consent/GDPR.h"
#include "ads/consent/PrivacyPolicy.h"
#include "ads/rating/PromoAdsRemove.h"
#include "ads/rating/ReviewHandling.h"
#include "ads/rating/ReviewManger.h"
#include "ads/rating/rateUsManager.h"
#include "frontend/dailyreward/DailyRewardScript.h"
#include "frontend/dailyreward/DailyRewardsPanel.h"
#include "frontend/dailyreward/DateMaster.h"
#include "frontend/menus/MainMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"
#include "scenes/panels/SettingsPanel.h"
#include "scenes/panels/StorePanel.h"

namespace tv::scenes {
namespace {

constexpr const char* kPrivacyLink = "https://tarmacvane.example/privacy";

void Privacy(core::Engine& engine, core::GameObject& canvas) {
    core::GameObject& panel = SceneKit::Dialog(engine, "PrivacyPanel", canvas, {0, 0}, {900, 560});
    SceneKit::Text(engine, "PrivacyText", panel, "We respect your privacy.", {0, 150});
    // The policy sits on its own object and not on the panel, so closing the panel does not switch
    // the policy off.
    auto& policy = SceneKit::Object(engine, "PrivacyPolicy").AddComponent<PrivacyPolicy>();
    policy.privacyPanel = &panel;
    policy.privacyLink = kPrivacyLink;
    SceneKit::Button(engine, "PrivacyAcceptButton", panel, {-260, -180})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::acceptPolicy));
    SceneKit::Button(engine, "PrivacyDeclineButton", panel, {0, -180})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::declinePolicy));
    SceneKit::Button(engine, "PrivacyWebsiteButton", panel, {260, -180})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::visitWebsite));
    SceneKit::Button(engine, "PrivacyCloseButton", panel, {400, 230}, {80, 80})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::togglePrivacyPanel, false));
    // A child of the canvas, not of the panel, so it is still there to reopen the panel once that
    // is closed. The same method serves both buttons, with true to open and false to close.
    SceneKit::Button(engine, "PrivacyButton", canvas, {560, -320}, {120, 60})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::togglePrivacyPanel, true));
}

// The game's own nine-day calendar: its panel of day tiles, each with its highlight frame, and the claim.
void Calendar(core::Engine& engine, core::GameObject& canvas) {
    core::GameObject& panel = SceneKit::Dialog(engine, "DailyRewardPanel", canvas, {0, 0}, {1100, 560});
    // Kept apart from the panel, which is switched off at the end of this function; on the panel,
    // the calendar would be switched off too.
    auto& calendar = SceneKit::Object(engine, "DateMaster").AddComponent<DateMaster>();
    calendar.rewardPanel = &panel;
    for (int day = 1; day <= DateMaster::kDays; ++day) {
        const std::string n = std::to_string(day);
        // Day 1 is at x = -480 and day 9 at -480 + 120 * 8 = 480. With tiles 110 wide the row
        // reaches 535 to either side, just inside the 1100-wide panel, so a tenth day would not
        // fit.
        const glm::vec2 at{-480.0f + 120.0f * static_cast<float>(day - 1), 60.0f};
        core::GameObject& tile =
            SceneKit::Image(engine, "DailyRewardDay" + n, panel, "day_tile", at, {110, 160}).gameObject();
        // The caption reads DateMaster's own coin table, so a changed amount shows up here without
        // further edits.
        SceneKit::Text(engine, "DailyRewardDay" + n + "Coins", tile,
                       std::to_string(DateMaster::kDayCoins[static_cast<std::size_t>(day - 1)]), {0, -50});
        core::GameObject& border =
            SceneKit::Image(engine, "DailyRewardDay" + n + "Border", tile, "day_border", {0, 0}, {120, 170})
                .gameObject();
        border.SetActive(false);
        // Tile and border are stored by index, not appended, so both arrays need room for kDays
        // entries. Day n is at n - 1 in each.
        calendar.dailyRewards[static_cast<std::size_t>(day - 1)] = &tile;
        calendar.rewardsBorders[static_cast<std::size_t>(day - 1)] = &border;
    }
    SceneKit::Button(engine, "DailyRewardClaimButton", panel, {0, -200})
        .onClick.AddListener(ui::Bind(calendar, &DateMaster::claimDailyReward));
    panel.SetActive(false);
}

// The daily-rewards package's calendar and panel. The calendar comes first: the panel listens to it.
void RewardsPackage(core::Engine& engine, core::GameObject& canvas, ui::Button& garageButton,
                    ui::Text& cash) {
    auto& rewards = SceneKit::Object(engine, "DailyRewards").AddComponent<packages::DailyRewards>();
    // These seven entries are separate from the nine-day coin table used by the other calendar;
    // changing one leaves the other as it is. Their order here is their order in the list.
    for (const int coins : {100, 150, 200, 250, 300, 400, 500}) {
        rewards.rewards.push_back({"Coins", coins});
    }
    // The holder stays active and carries the two components, while the window inside it is what
    // gets hidden. If the components sat on the window, hiding it would switch them off as well.
    core::GameObject& holder = SceneKit::Panel(engine, "DailyRewardsPanel", canvas, {0, 0}, {900, 560});
    auto& script = holder.AddComponent<DailyRewardScript>();
    script.cash = &cash;
    // The panel switches it on shortly after it starts.
    script.setEnabled(false);
    auto& panel = holder.AddComponent<DailyRewardsPanel>();
    panel.dailyRewardScript = &script;
    panel.garageButton = &garageButton;
    core::GameObject& window = SceneKit::Dialog(engine, "DailyRewardsWindow", holder, {0, 0}, {900, 560});
    // Both pointers name the same dialog, so whatever the panel does through one also affects the
    // other.
    panel.window = &window;
    panel.placed = &window;
    panel.rewardText = &SceneKit::Text(engine, "DailyRewardsText", window, "", {0, 160});
    panel.amountText = &SceneKit::Text(engine, "DailyRewardsAmount", window, "", {0, 80});
    panel.dayText = &SceneKit::Text(engine, "DailyRewardsDay", window, "", {0, 0});
    SceneKit::Button(engine, "DailyRewardsClaimButton", window, {0, -100})
        .onClick.AddListener(ui::Bind(panel, &DailyRewardsPanel::Claim));
    ui::Button& twice = SceneKit::Button(engine, "DailyRewardsDoubleButton", window, {-160, -200});
    twice.onClick.AddListener(ui::Bind(panel, &DailyRewardsPanel::showConsoliRewardedAd));
    // The double and close buttons start hidden while claim, cross and reload stay on. The panel
    // gets their game objects so that it can bring them up later.
    twice.gameObject().SetActive(false);
    panel.doubleButton = &twice.gameObject();
    ui::Button& close = SceneKit::Button(engine, "DailyRewardsCloseButton", window, {160, -200});
    close.onClick.AddListener(ui::Bind(panel, &DailyRewardsPanel::Close));
    close.gameObject().SetActive(false);
    panel.closeButton = &close.gameObject();
    SceneKit::Button(engine, "DailyRewardsCrossButton", window, {400, 240}, {80, 80})
        .onClick.AddListener(ui::Bind(panel, &DailyRewardsPanel::CloseWindow));
    SceneKit::Button(engine, "DailyRewardsReloadButton", window, {-400, 240}, {80, 80})
        .onClick.AddListener(ui::Bind(panel, &DailyRewardsPanel::Reload));
    // Only the window is switched off, after its children are in place; the holder keeps running.
    window.SetActive(false);
}

// The star-rating prompt: it opens over the exit dialog while the player has not rated. Rating three stars or
// more shows the review hand-off, whose first frame asks the store for its in-app review.
void Rating(core::Engine& engine, core::GameObject& canvas, core::GameObject& exitPanel) {
    core::GameObject& panel = SceneKit::Dialog(engine, "RatingPanel", canvas, {0, 0}, {800, 480});
    auto& stars = panel.AddComponent<ReviewHandling>();
    SceneKit::Text(engine, "RatingTitle", panel, "How do you like the game?", {0, 170});
    stars.ReviewPannel = &panel;
    // The hint pointing at the stars, gone once a star is pressed.
    stars.Hand = &SceneKit::Text(engine, "RatingHand", panel, "Tap a star", {0, -70}).gameObject();
    for (int star = 1; star <= 5; ++star) {
        const std::string n = std::to_string(star);
        ui::Button& button =
            SceneKit::Button(engine, "Star" + n + "Button", panel,
                             {-300.0f + 150.0f * static_cast<float>(star - 1), 40}, {120, 120});
        // The fill is a share of the five stars: star 3 passes 0.6 and star 5 passes 1.
        button.onClick.AddListener(
            ui::Bind(stars, &ReviewHandling::FillStars, 0.2f * static_cast<float>(star)));
        // A second listener on the same button, which passes a name built from the star's number,
        // such as RateUs_Star4_Clicked.
        button.onClick.AddListener(
            ui::Bind(stars, &ReviewHandling::starClick, std::string("RateUs_Star") + n + "_Clicked"));
        core::GameObject& lit =
            SceneKit::Image(engine, "Star" + n + "Lit", button.gameObject(), "star_lit").gameObject();
        lit.SetActive(false);
        // Appended in star order, so star n's lit image is at index n - 1.
        stars.AllStars.emplace_back(&lit);
    }
    SceneKit::Button(engine, "RatingLetterButton", panel, {-150, -180})
        .onClick.AddListener(ui::Bind(stars, &ReviewHandling::LetterClick));
    SceneKit::Button(engine, "RatingCloseButton", panel, {360, 200}, {80, 80})
        .onClick.AddListener(ui::Bind(panel, &core::GameObject::SetActive, false));
    panel.SetActive(false);

    core::GameObject& review = SceneKit::Dialog(engine, "ReviewObject", canvas, {0, 0}, {600, 300});
    review.AddComponent<ReviewManger>();
    SceneKit::Text(engine, "ReviewText", review, "Thank you!", {0, 60});
    SceneKit::Button(engine, "ReviewCloseButton", review, {0, -90})
        .onClick.AddListener(ui::Bind(review, &core::GameObject::SetActive, false));
    // Must be off before the first frame runs. Left active, the hand-off would ask for a review as
    // soon as the menu opens, without any rating.
    review.SetActive(false);
    stars.ReviewObject = &review;

    // The opener is a component of the exit dialog, which BuildMainMenu has already hidden, so it
    // comes into play when that dialog is shown.
    auto& opener = exitPanel.AddComponent<PromoAdsRemove>();
    opener.isReview = true;
    opener.ReviewPanel = &panel;
    // A second holder of the same panel, on an object of its own that stays active when the exit
    // dialog is hidden.
    SceneKit::Object(engine, "RateUsManager").AddComponent<rateUsManager>().rateUsObject = &panel;
}

} // namespace

void BuildMainMenu(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "menu_bg", {0, 0}, {1280, 720});
    SceneKit::GameTitle(engine, canvas, {0, 230});

    auto& menu = SceneKit::Screen<MainMenu>(engine, "MainMenu");
    // Set this early because RewardsPackage dereferences it further down; both then write to the
    // same text.
    menu.cashText = &SceneKit::Text(engine, "CashText", canvas, "0", {400, 310});

    // Covers the methods that take no argument and use the default button size. The others are
    // bound by hand below.
    const auto bind = [&](const char* name, glm::vec2 at, void (MainMenu::*method)()) {
        SceneKit::Button(engine, name, canvas, at).onClick.AddListener(ui::Bind(menu, method));
    };
    bind("PlayButton", {0, 40}, &MainMenu::toModeSelection);
    // Built without the helper because RewardsPackage needs a reference to the button itself.
    ui::Button& garage = SceneKit::Button(engine, "GarageButton", canvas, {-300, -100});
    garage.onClick.AddListener(ui::Bind(menu, &MainMenu::toCharacterSelection));
    bind("CarChooserButton", {0, -100}, &MainMenu::toVehicleSelection);
    bind("RewardCoinsButton", {300, -100}, &MainMenu::showConsoliRewardedAd);
    bind("RateUsButton", {-300, -240}, &MainMenu::RateUs);
    bind("MoreGamesButton", {0, -240}, &MainMenu::MoreApps);

    // The top row's buttons lie behind the panels they open, which reach up to them.
    ui::Button& storeButton = SceneKit::Button(engine, "StoreButton", canvas, {-560, 310}, {120, 60});
    ui::Button& settingsButton = SceneKit::Button(engine, "SettingsButton", canvas, {-420, 310}, {120, 60});
    ui::Button& exitButton = SceneKit::Button(engine, "ExitButton", canvas, {560, 310}, {120, 60});

    // The daily rewards open by themselves as the menu starts, so they lie behind every panel the player
    // opens over them.
    Calendar(engine, canvas);
    RewardsPackage(engine, canvas, garage, *menu.cashText);

    StoreScene& store = StorePanel::Build(engine, canvas);
    menu.store = &store.gameObject();
    StorePanel::BindToggle(engine, store, storeButton, menu, &MainMenu::toggleStorePanel);

    Settings& settings = SettingsPanel::Build(engine, canvas);
    menu.setting = &settings.gameObject();
    settingsButton.onClick.AddListener(ui::Bind(menu, &MainMenu::toggleSettings, true));
    // The close button is added here and not by SettingsPanel, since it has to call this menu's
    // toggleSettings with false, the counterpart of the settings button's true.
    SceneKit::Button(engine, "SettingsCloseButton", settings.gameObject(), {400, 240}, {80, 80})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::toggleSettings, false));

    core::GameObject& exit = SceneKit::Dialog(engine, "ExitPanel", canvas, {0, 0}, {700, 400});
    SceneKit::Text(engine, "ExitText", exit, "Leave the game?", {0, 100});
    SceneKit::Button(engine, "ExitYesButton", exit, {-160, -100})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::YesExit));
    SceneKit::Button(engine, "ExitNoButton", exit, {160, -100})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::NoResumePlay));
    // Hidden before Rating adds its opener, so the opener does not start together with the menu.
    exit.SetActive(false);
    menu.exitPanel = &exit;
    // The button was made earlier so that it lies behind the panels; it is wired only now that the
    // dialog it opens exists.
    exitButton.onClick.AddListener(ui::Bind(menu, &MainMenu::toggleExitScreen, true));
    menu.ExitBtn = &exitButton;

    Privacy(engine, canvas);
    SceneKit::Object(engine, "GDPR").AddComponent<GDPR>();
    // Comes last for two reasons: it needs the finished exit dialog to attach to, and its prompt
    // must be later on the canvas to lie over that dialog.
    Rating(engine, canvas, exit);
}

} // namespace tv::scenes
