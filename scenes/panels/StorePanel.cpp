/*
 * Builds the store dialog around a StoreScene component on its root object. Three tabs come first,
 * then the offer buttons on the page of the first tab, then the congratulation dialog; each step
 * stores its pointers in the component. The dialog is hidden at the end and the component
 * returned, so the caller can add a close button and bind the toggling.
 */
#include "scenes/panels/StorePanel.h"

#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"

#include <string>

namespace tv::scenes {
namespace {

// A tab's selected or unselected look is a strip along the foot of its button, under the caption.
constexpr glm::vec2 kTabLookAt{0.0f, -34.0f};
constexpr glm::vec2 kTabLook{220.0f, 12.0f};

// One tab: its selected and unselected looks on the tab button, and its page.
std::array<core::Ref<core::GameObject>, 3> Tab(core::Engine& engine, core::GameObject& panel,
                                               StoreScene& store, const std::string& name, int number,
                                               float x) {
    auto& button = SceneKit::Button(engine, "StoreTab" + name + "Button", panel, {x, 230});
    // The number must match the tab's place in Build, since it is all that the click passes to the
    // store.
    button.onClick.AddListener(ui::Bind(store, &StoreScene::panels, number));
    core::GameObject& selected =
        SceneKit::Image(engine, "StoreTab" + name + "On", button.gameObject(), "tab_on", kTabLookAt, kTabLook)
            .gameObject();
    core::GameObject& unselected = SceneKit::Image(engine, "StoreTab" + name + "Off", button.gameObject(),
                                                   "tab_off", kTabLookAt, kTabLook)
                                       .gameObject();
    core::GameObject& page = SceneKit::Panel(engine, "StorePage" + name, panel, {0, -40}, {1000, 440});
    // The order is fixed: selected look, unselected look, page. Build relies on it when it takes
    // index 2 as the page.
    return {&selected, &unselected, &page};
}

} // namespace

StoreScene& StorePanel::Build(core::Engine& engine, core::GameObject& parent) {
    core::GameObject& panel = SceneKit::Dialog(engine, "StorePanel", parent, {0, 0}, {1100, 640});
    auto& store = panel.AddComponent<StoreScene>();
    store.WatchAd = Tab(engine, panel, store, "Watch", 1, -300);
    store.Curencies = Tab(engine, panel, store, "Currencies", 2, 0);
    store.SpecialOffer = Tab(engine, panel, store, "Special", 3, 300);
    // Valid only once Tab has filled WatchAd; the offers go on this page and so show with the
    // first tab.
    core::GameObject& watchPage = *store.WatchAd[2];
    for (int offer = 1; offer <= StoreScene::kOfferCount; ++offer) {
        const std::string n = std::to_string(offer);
        // Two rows of three. Offer 5 gives (5 - 1) % 3 = 1, so x is 0, and being past 3 it goes in
        // the lower row at y = -110.
        const glm::vec2 at{-320.0f + 320.0f * static_cast<float>((offer - 1) % 3),
                           offer <= 3 ? 90.0f : -110.0f};
        auto& button = SceneKit::Button(engine, "StoreOffer" + n + "Button", watchPage, at, {280, 160});
        button.onClick.AddListener(ui::Bind(store, &StoreScene::showConsoliRewardedAd, offer));
        // The text starts empty, as a child of its offer button; offer 1 is stored at index 0.
        store.WatchAdText[static_cast<std::size_t>(offer - 1)] =
            &SceneKit::Text(engine, "StoreOffer" + n + "Progress", button.gameObject(), "", {0, -50});
    }
    // The same call as a click on the first tab, made after the looks and pages of all three tabs
    // are stored.
    store.panels(1);
    core::GameObject& congrats = SceneKit::Dialog(engine, "StoreCongrats", panel, {0, 0}, {600, 300});
    store.congrats = &congrats;
    store.congratsText = &SceneKit::Text(engine, "StoreCongratsText", congrats, "", {0, 40});
    // The congratulation panel stays until the player closes it.
    auto& close = SceneKit::Button(engine, "StoreCongratsCloseButton", congrats, {0, -90});
    close.onClick.AddListener(ui::Bind(congrats, &core::GameObject::SetActive, false));
    congrats.SetActive(false);
    panel.SetActive(false);
    return store;
}

} // namespace tv::scenes
