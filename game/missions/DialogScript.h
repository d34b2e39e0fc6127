#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace tv {

class GamePlayManager;

// The objective box: names the running mission's objective ("Collect 4 CheckPoints In 90 Secs"), and can
// pop up a message in place of the driving display. The box is the object carrying this component
// (GamePlayManager::dialogObj); an animator among its children has the bool parameter "complete" that
// plays the box's closing. Scene references: `dialogText` and `gpm`.
class DialogScript : public core::Behaviour {
public:
    core::Ref<ui::Text> dialogText;
    core::Ref<GamePlayManager> gpm;

    static constexpr float kShowSeconds = 3.5f;
    static constexpr float kCloseSeconds = 1.2f;

    // The objective of mission `num` (1..10); any other number leaves the text as it is.
    void dialog(int num);
    void hideObjBox();
    void showObjBox(const std::string& text);
    void scaleUp(const std::string& text);
    void scaleDown();
    void hideDialog();

private:
    void setComplete(bool value) const;
    void setText(const std::string& text) const;
    void showMainCanvas(bool show) const;
};

} // namespace tv
