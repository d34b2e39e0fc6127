/*
 * Forwards each static call to the engine returned by Engine::current(), so a call made while no
 * engine exists aborts the process.
 */
#include "platform/core/engine/Application.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"

namespace tv::core {

void Application::Quit() {
    Engine::current().RequestQuit();
}

void Application::OpenURL(const std::string& url) {
    Debug::Log("Opening " + url);
    Engine::current().recordOpenedUrl(url);
}

bool Application::isPaused() {
    return Engine::current().applicationPaused();
}

} // namespace tv::core
