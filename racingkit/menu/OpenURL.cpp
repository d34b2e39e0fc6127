/*
 * Hands the link, unchanged, to the platform to open.
 */
#include "racingkit/menu/OpenURL.h"

#include "platform/core/Application.h"

namespace tv {

void OpenURL::OpenTab(const std::string& link) {
    core::Application::OpenURL(link);
}

} // namespace tv
