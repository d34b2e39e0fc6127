/*
 * Polls the key every frame and invokes the button's onClick once per press, since GetKeyDown
 * doesn't repeat while held.
 */
#include "racingkit/menu/RunButton.h"

#include "platform/core/objects/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace tv {

void RunButton::Update() {
    if (keyPress == input::KeyCode::None || !input::Input::GetKeyDown(keyPress)) {
        return;
    }
    if (auto* button = GetComponent<ui::Button>()) {
        button->onClick.Invoke();
    }
}

} // namespace tv
