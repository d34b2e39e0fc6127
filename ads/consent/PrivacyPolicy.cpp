#include "ads/consent/PrivacyPolicy.h"

#include "platform/core/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

namespace tv {

namespace {

void show(const core::Ref<core::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void PrivacyPolicy::Start() {
    acceptPolicy();
}

void PrivacyPolicy::acceptPolicy() {
    show(privacyPanel, false);
    GameConstants::policyPanelOn = true;
    prefs::PlayerPrefs::SetInt(GameConstants::privacy, 1);
    prefs::PlayerPrefs::Save();
}

void PrivacyPolicy::togglePrivacyPanel(bool val) {
    show(privacyPanel, val);
    GameConstants::policyPanelOn = !val;
}

void PrivacyPolicy::declinePolicy() {
    show(privacyPanel, false);
}

void PrivacyPolicy::visitWebsite() {
    core::Application::OpenURL(privacyLink);
}

void PrivacyPolicy::GAstart() {}

} // namespace tv
