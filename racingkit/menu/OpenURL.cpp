/*
 * Passes the link unchanged to the platform, which opens it.
 */
#include "racingkit/menu/OpenURL.h"

#include "platform/core/engine/Application.h"

namespace tv {

void OpenURL::OpenTab(const std::string& link) {
    core::Application::OpenURL(link);
}

} // namespace tv
