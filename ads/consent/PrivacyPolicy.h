#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

#include <string>

namespace tv {

// The privacy notice: records the policy as accepted whenever its scene starts, opens and closes the notice
// for scene buttons and opens the policy's web page. While the notice is out of the way it tells the main
// menu so, through GameConstants::policyPanelOn, and the menu's back key may act.
class PrivacyPolicy : public core::Behaviour {
public:
    core::Ref<core::GameObject> privacyPanel;
    std::string privacyLink;

    void Start() override;

    void acceptPolicy();
    void togglePrivacyPanel(bool val);
    // Hides the notice without accepting: the back key stays ignored until the notice is closed or accepted.
    void declinePolicy();
    void visitWebsite();
    void GAstart();
};

} // namespace tv
