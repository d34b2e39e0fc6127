/*
 * Assembles the main menu on one canvas: title, navigation buttons, store, settings, exit dialog,
 * privacy panel and star-rating prompt. The MainMenu component receives pointers to the panels it
 * toggles, and the buttons reach its methods through bound listeners, while privacy and rating
 * have components of their own. Creation order matters in two ways: a component must exist before
 * buttons are bound to it, and siblings made later are drawn over earlier ones. The rating prompt
 * is therefore built last, after the exit panel it has to cover.
 */
#include "scenes/MainMenu.h"

#include "ads/PrivacyPolicy.h"
#include "ads/PromoAdsRemove.h"
#include "ads/ReviewHandling.h"
#include "ads/ReviewManger.h"
#include "ads/rateUsManager.h"
#include "frontend/menus/MainMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanel.h"
#include "scenes/StorePanel.h"

namespace tv::scenes {
namespace {

constexpr const char* kPrivacyLink = "https://tarmacvane.example/privacy";

// Builds the privacy panel and ties it to a PrivacyPolicy component on a separate object, so
// hiding the panel does not switch the component off with it. The panel is not hidden here, unlike
// the exit and rating panels.
void Privacy(core::Engine& engine, core::GameObject& canvas) {
    core::GameObject& panel = SceneKit::Panel(engine, "PrivacyPanel", canvas, {0, 0}, {900, 560});
    SceneKit::Text(engine, "PrivacyText", panel, "We respect your privacy.", {0, 150});
    auto& policy = SceneKit::Object(engine, "PrivacyPolicy").AddComponent<PrivacyPolicy>();
    policy.privacyPanel = &panel;
    policy.privacyLink = kPrivacyLink;
    SceneKit::Button(engine, "PrivacyAcceptButton", panel, {-260, -180})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::acceptPolicy));
    SceneKit::Button(engine, "PrivacyDeclineButton", panel, {0, -180})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::declinePolicy));
    SceneKit::Button(engine, "PrivacyWebsiteButton", panel, {260, -180})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::visitWebsite));
    // One method works both ways: this button inside the panel passes false, and the one on the
    // canvas passes true. The opener has to be outside the panel, or it would vanish along with
    // it.
    SceneKit::Button(engine, "PrivacyCloseButton", panel, {400, 240})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::togglePrivacyPanel, false));
    SceneKit::Button(engine, "PrivacyButton", canvas, {560, -320}, {120, 60})
        .onClick.AddListener(ui::Bind(policy, &PrivacyPolicy::togglePrivacyPanel, true));
}

// The star-rating prompt: it opens over the exit dialog while the player has not rated. Rating three stars or
// more shows the review hand-off, whose first frame asks the store for its in-app review.
void Rating(core::Engine& engine, core::GameObject& canvas, core::GameObject& exitPanel) {
    core::GameObject& panel = SceneKit::Panel(engine, "RatingPanel", canvas, {0, 0}, {800, 480});
    auto& stars = panel.AddComponent<ReviewHandling>();
    stars.ReviewPannel = &panel;
    stars.Hand = &SceneKit::Image(engine, "RatingHand", panel, "hand", {200, -120}).gameObject();
    // The stars stand 150 apart around the centre: star 1 at x -300, star 3 at 0, star 5 at 300.
    for (int star = 1; star <= 5; ++star) {
        const std::string n = std::to_string(star);
        ui::Button& button =
            SceneKit::Button(engine, "Star" + n + "Button", panel,
                             {-300.0f + 150.0f * static_cast<float>(star - 1), 40}, {120, 120});
        // The fill is the star's share of a row of five, so star 3 passes 0.2 * 3 = 0.6. Another
        // number of stars needs a new step here as well as new spacing.
        button.onClick.AddListener(
            ui::Bind(stars, &ReviewHandling::FillStars, 0.2f * static_cast<float>(star)));
        // A second listener on the same button passes a string built from the star's number; for
        // star 3 it is "RateUs_Star3_Clicked".
        button.onClick.AddListener(
            ui::Bind(stars, &ReviewHandling::starClick, std::string("RateUs_Star") + n + "_Clicked"));
        core::GameObject& lit =
            SceneKit::Image(engine, "Star" + n + "Lit", button.gameObject(), "star_lit").gameObject();
        // The lit images start hidden, and AllStars holds them in order, with star 1 at index 0.
        lit.SetActive(false);
        stars.AllStars.emplace_back(&lit);
    }
    SceneKit::Button(engine, "RatingLetterButton", panel, {-150, -180})
        .onClick.AddListener(ui::Bind(stars, &ReviewHandling::LetterClick));
    SceneKit::Button(engine, "RatingCloseButton", panel, {360, 200}, {80, 80})
        .onClick.AddListener(ui::Bind(panel, &core::GameObject::SetActive, false));
    panel.SetActive(false);

    core::GameObject& review = SceneKit::Panel(engine, "ReviewObject", canvas, {0, 0}, {600, 300});
    review.AddComponent<ReviewManger>();
    SceneKit::Text(engine, "ReviewText", review, "Thank you!", {0, 60});
    SceneKit::Button(engine, "ReviewCloseButton", review, {0, -90})
        .onClick.AddListener(ui::Bind(review, &core::GameObject::SetActive, false));
    // Hidden in the same call that adds ReviewManger, so no frame runs in between and the review
    // request waits until the object is shown.
    review.SetActive(false);
    stars.ReviewObject = &review;

    // This component sits on the exit panel itself, which the caller has already built and hidden.
    auto& opener = exitPanel.AddComponent<PromoAdsRemove>();
    opener.isReview = true;
    opener.ReviewPanel = &panel;
    // The same rating panel goes to a third holder. This one is on its own object, so it stays
    // active while the panel is hidden.
    SceneKit::Object(engine, "RateUsManager").AddComponent<rateUsManager>().rateUsObject = &panel;
}

} // namespace

void BuildMainMenu(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "menu_bg", {0, 0}, {1280, 720});
    SceneKit::Text(engine, "Title", canvas, "Tarmac Vane", {0, 250});

    core::GameObject& holder = SceneKit::Object(engine, "MainMenu");
    auto& click = holder.AddComponent<audio::AudioSource>();
    click.clip = {"button_click", 0.1f};
    auto& menu = holder.AddComponent<MainMenu>();
    menu.btnSound = &click;
    menu.cashText = &SceneKit::Text(engine, "CashText", canvas, "0", {480, 310});

    const auto bind = [&](const char* name, glm::vec2 at, void (MainMenu::*method)()) {
        SceneKit::Button(engine, name, canvas, at).onClick.AddListener(ui::Bind(menu, method));
    };
    bind("PlayButton", {0, 40}, &MainMenu::toModeSelection);
    bind("GarageButton", {-300, -100}, &MainMenu::toCharacterSelection);
    bind("CarChooserButton", {0, -100}, &MainMenu::toVehicleSelection);
    bind("RewardCoinsButton", {300, -100}, &MainMenu::showConsoliRewardedAd);
    bind("RateUsButton", {-300, -240}, &MainMenu::RateUs);
    bind("MoreGamesButton", {0, -240}, &MainMenu::MoreApps);

    // Build returns the component, but the menu keeps the object it sits on, since showing and
    // hiding act on the whole object. The close button is added to that object afterwards, so it
    // disappears together with the store.
    StoreScene& store = StorePanel::Build(engine, canvas);
    menu.store = &store.gameObject();
    SceneKit::Button(engine, "StoreButton", canvas, {-560, 310}, {120, 60})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::toggleStorePanel, true));
    SceneKit::Button(engine, "StoreCloseButton", store.gameObject(), {500, 280}, {80, 80})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::toggleStorePanel, false));

    Settings& settings = SettingsPanel::Build(engine, canvas);
    menu.setting = &settings.gameObject();
    // At x -420 and 120 wide, this button reaches exactly 420 + 60 = 480 from the centre, just
    // enough for SceneKit to keep it to the left edge. Any narrower, and it would stay tied to the
    // centre horizontally.
    SceneKit::Button(engine, "SettingsButton", canvas, {-420, 310}, {120, 60})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::toggleSettings, true));
    SceneKit::Button(engine, "SettingsCloseButton", settings.gameObject(), {400, 240}, {80, 80})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::toggleSettings, false));

    core::GameObject& exit = SceneKit::Panel(engine, "ExitPanel", canvas, {0, 0}, {700, 400});
    SceneKit::Text(engine, "ExitText", exit, "Leave the game?", {0, 100});
    SceneKit::Button(engine, "ExitYesButton", exit, {-160, -100})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::YesExit));
    SceneKit::Button(engine, "ExitNoButton", exit, {160, -100})
        .onClick.AddListener(ui::Bind(menu, &MainMenu::NoResumePlay));
    exit.SetActive(false);
    menu.exitPanel = &exit;
    // The menu keeps the Button component here, not its object as with the panels.
    ui::Button& exitButton = SceneKit::Button(engine, "ExitButton", canvas, {560, 310}, {120, 60});
    exitButton.onClick.AddListener(ui::Bind(menu, &MainMenu::toggleExitScreen, true));
    menu.ExitBtn = &exitButton;

    Privacy(engine, canvas);
    Rating(engine, canvas, exit);
}

} // namespace tv::scenes
