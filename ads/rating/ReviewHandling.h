#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

#include <string>
#include <vector>

namespace tv {

// Runs the star panel of the rating prompt: lights the stars picked, records that the player has rated,
// and closes the panel half a second later with time and sound back to normal.
class ReviewHandling : public core::Behaviour {
public:
    // A pointing-hand hint on the panel.
    core::Ref<core::GameObject> Hand;
    core::Ref<core::GameObject> ReviewPannel;
    // Shown after a rating of 0.6 or more.
    core::Ref<core::GameObject> ReviewObject;
    // One star image per fifth of the rating, in order.
    std::vector<core::Ref<core::GameObject>> AllStars;

    // `fillAmount` is the rating as a fraction, one fifth per star.
    void FillStars(float fillAmount);
    void LetterClick();
    // However the panel goes (a close button, a scene change), the slow motion and silence of the prompt go
    // with it; otherwise the next screen would run at 0.3 speed without sound.
    void OnDisable() override;
    // Sends `name` unchanged as an analytics event, with no debug echo.
    void starClick(const std::string& name);

private:
    void lightStars(float fillAmount);
    core::Routine hidePanelLater();
};

} // namespace tv
