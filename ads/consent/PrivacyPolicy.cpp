/*
 * Shows or hides the notice and keeps GameConstants::policyPanelOn opposite to its visibility,
 * except on declining, which leaves the flag alone. Accepting also saves the choice to the
 * preferences at once, and Start accepts without waiting for a button.
 */
#include "ads/consent/PrivacyPolicy.h"

#include "platform/core/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

namespace tv {

void PrivacyPolicy::Start() {
    acceptPolicy();
}

void PrivacyPolicy::acceptPolicy() {
    core::SetActive(privacyPanel, false);
    GameConstants::policyPanelOn = true;
    prefs::PlayerPrefs::SetInt(GameConstants::privacy, 1);
    prefs::PlayerPrefs::Save();
}

void PrivacyPolicy::togglePrivacyPanel(bool val) {
    core::SetActive(privacyPanel, val);
    GameConstants::policyPanelOn = !val;
}

void PrivacyPolicy::declinePolicy() {
    core::SetActive(privacyPanel, false);
}

void PrivacyPolicy::visitWebsite() {
    core::Application::OpenURL(privacyLink);
}

void PrivacyPolicy::GAstart() {}

} // namespace tv
