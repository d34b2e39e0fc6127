#pragma once

#include "frontend/store/StoreScene.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "scenes/SceneKit.h"

namespace tv::scenes {

// The store panel shared by the menus: three tabs, the six rewarded-video offers with their progress texts
// and the congratulation panel. It starts hidden; its owner binds the buttons that open and close it.
class StorePanel {
public:
    static StoreScene& Build(core::Engine& engine, core::GameObject& parent);

    // Adds the panel's close button, and binds `screen`'s `toggle` to it (closing) and to `opener` (opening).
    template <class Screen>
    static void BindToggle(core::Engine& engine, StoreScene& store, ui::Button& opener, Screen& screen,
                           void (Screen::*toggle)(bool)) {
        opener.onClick.AddListener(ui::Bind(screen, toggle, true));
        SceneKit::Button(engine, "StoreCloseButton", store.gameObject(), {500, 280}, {80, 80})
            .onClick.AddListener(ui::Bind(screen, toggle, false));
    }
};

} // namespace tv::scenes
