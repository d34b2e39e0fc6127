/*
 * Opens a session, runs it from the start scene for the given simulated seconds, then quits it and
 * picks the exit status.
 */
#include "app/run/HeadlessRun.h"

#include "app/run/GameSession.h"
#include "app/run/QuitSignals.h"

namespace tv::app {

HeadlessRun::HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

int HeadlessRun::Run() {
    const QuitSignals signals;
    auto session = GameSession::Open(options_, out_, err_);
    if (!session) {
        return 2;
    }
    // An empty name means build index 0; an unknown one gives an empty optional and ends the run
    // before any scene is loaded. A failed save later outranks a signal's status.
    const std::optional<int> start =
        options_.startScene.empty() ? 0 : session->engine().scenes().buildIndexOf(options_.startScene);
    if (!start) {
        err_ << "tarmacvane: the scene " << options_.startScene << " is not in the build\n";
        return 2;
    }
    session->Start(*start);
    session->RunFor(options_.seconds);
    if (!session->Quit(err_)) {
        return 1;
    }
    return GameSession::interrupted() ? QuitSignals::ExitStatus() : 0;
}

} // namespace tv::app
