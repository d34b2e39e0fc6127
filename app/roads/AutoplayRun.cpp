/*
 * Plays a named road through the game as a list of steps, stopping at the first that returns
 * false, and reports how it ended on the timeline and as an exit status. Run opens the session,
 * lets the watcher attach, starts the first scene and then builds the steps around one Pilot. The
 * steps call on the menu road, the driving road and the sights, which report back through note and
 * fail. Those callbacks mostly reach the pilot through pilot_, so it must be set while steps play.
 */
#include "app/roads/AutoplayRun.h"

#include "app/pilot/Pilot.h"
#include "app/roads/AutoplayRoads.h"
#include "app/run/GameSession.h"
#include "app/run/QuitSignals.h"
#include "app/sights/DrivingSights.h"
#include "app/sights/MenuSights.h"
#include "state/CoinBalance.h"

#include <fmt/format.h>

#include <memory>

namespace tv::app {

// The callbacks read pilot_ when called, not now, since no pilot exists until Run makes one. They
// also hold this, so the run must stay where it was built.
AutoplayRun::AutoplayRun(RunOptions options, std::ostream& out, std::ostream& err, Watch watch)
    : options_(std::move(options)), out_(out), err_(err), watch_(std::move(watch)),
      driving_([this](const std::string& what) { note(*pilot_, what); },
               [this](const std::string& why) { return fail(*pilot_, why); }) {}

void AutoplayRun::note(Pilot& pilot, const std::string& what) {
    pilot.session().timeline().Note(pilot.session().now(), "step",
                                    fmt::format("{} (coins {})", what, CoinBalance::Get()));
}

// Returns false so that a step can record its reason and end in one statement; a later reason
// replaces an earlier one.
bool AutoplayRun::fail(Pilot& pilot, const std::string& why) {
    failure_ = why;
    note(pilot, why);
    return false;
}

// Each step that needs a menu road gets a new one, so nothing it keeps carries over from one step
// to the next.
MenuRoad AutoplayRun::menuRoad(Pilot& pilot) {
    return MenuRoad(
        pilot, [this, &pilot](const std::string& what) { note(pilot, what); },
        [this, &pilot](const std::string& why) { return fail(pilot, why); });
}

bool AutoplayRun::knowsTheRoad() const {
    for (const AutoplayRoad& road : kAutoplayRoads) {
        // The racing kit's roads share the table but are refused here: "kit" gives false, while an
        // empty name becomes "missions" and passes.
        if (!road.kit && road.name == roadName()) {
            return true;
        }
    }
    return false;
}

std::string_view AutoplayRun::roadName() const {
    return options_.road.empty() ? kAutoplayRoads.front().name : std::string_view(options_.road);
}

std::vector<AutoplayRun::Step> AutoplayRun::road(Pilot& pilot) {
    if (roadName() == "menus") {
        return menusRoad(pilot);
    }
    if (roadName() == "driving") {
        return drivingRoad(pilot);
    }
    // Any other name lands here, so Run checks knowsTheRoad first. A new road in the table that is
    // not the kit's needs its own branch above, or it would play the missions.
    return missionsRoad();
}

std::vector<AutoplayRun::Step> AutoplayRun::missionsRoad() {
    return {
        {"reach the driving scene through the menus",
         [this](Pilot& p) { return menuRoad(p).ToTheDrivingScene(); }},
        {"get into a car", [this](Pilot& p) { return driving_.GetIntoACar(p); }},
        {"drift for coins", [this](Pilot& p) { return driving_.DriftForCoins(p); }},
        {"complete a checkpoint and a parking mission",
         [this](Pilot& p) { return driving_.PlayMissions(p); }},
        {"fail a mission", [this](Pilot& p) { return driving_.FailMission(p); }},
        {"go back to the main menu", [this](Pilot& p) { return menuRoad(p).BackToTheMenu(); }},
    };
}

std::vector<AutoplayRun::Step> AutoplayRun::menusRoad(Pilot& pilot) {
    // Kept in a member because the steps hold a reference to it and play after this method has
    // returned.
    menus_ = std::make_unique<MenuSights>(
        pilot, [this](const std::string& what) { note(*pilot_, what); },
        [this](const std::string& why) { return fail(*pilot_, why); });
    MenuSights& m = *menus_;
    return {
        {"reach the main menu, doubling the daily prize", [&m](Pilot&) { return m.ToTheMainMenu(); }},
        {"watch the menu's video for 1500 coins", [&m](Pilot&) { return m.CoinVideo(); }},
        {"the store's other offers", [&m](Pilot&) { return m.StoreOffers(); }},
        {"the back key and the exit dialog", [&m](Pilot&) { return m.BackKeyAndExitDialog(); }},
        {"away from the game and back", [&m](Pilot&) { return m.AwayAndBack(); }},
        {"the vehicle chooser and the level list", [&m](Pilot&) { return m.VehicleChooserAndLevelList(); }},
        {"the second mode's level page", [&m](Pilot&) { return m.LevelPage(); }},
        {"leave the game through the exit dialog", [&m](Pilot&) { return m.LeaveTheGame(); }},
    };
}

std::vector<AutoplayRun::Step> AutoplayRun::drivingRoad(Pilot& pilot) {
    // The sights share driving_ with the steps below, so both work on the same driving state.
    drivingSights_ = std::make_unique<DrivingSights>(
        pilot, driving_, [this](const std::string& what) { note(*pilot_, what); },
        [this](const std::string& why) { return fail(*pilot_, why); });
    DrivingSights& d = *drivingSights_;
    // Set before any step plays, as the missions step is the one that should answer the rate
    // prompt by rating.
    driving_.rateWhenAsked(true);
    // Played three times because retry, skip and quit each start from a failed mission and leave
    // it, so the next one needs a new failure.
    const auto failMission = [this](Pilot& p) { return driving_.FailMission(p); };
    return {
        {"reach the driving scene through the menus",
         [this](Pilot& p) { return menuRoad(p).ToTheDrivingScene(); }},
        {"get into a car", [this](Pilot& p) { return driving_.GetIntoACar(p); }},
        {"race mode and the nitro", [&d](Pilot&) { return d.RaceModeAndNitro(); }},
        {"the spare car's own way in and out", [&d](Pilot&) { return d.SpareCar(); }},
        {"the car changer", [&d](Pilot&) { return d.ChangeCar(); }},
        {"complete missions, rating the game when asked",
         [this](Pilot& p) { return driving_.PlayMissions(p); }},
        {"fail a mission", failMission},
        {"retry it", [&d](Pilot&) { return d.Retry(); }},
        {"fail a mission again", failMission},
        {"skip it", [&d](Pilot&) { return d.Skip(); }},
        {"fail a mission once more", failMission},
        {"quit it for the main menu", [this](Pilot& p) { return menuRoad(p).BackToTheMenu(); }},
    };
}

int AutoplayRun::Run() {
    const QuitSignals signals;
    auto session = GameSession::Open(options_, out_, err_);
    if (!session) {
        return 2;
    }
    if (!knowsTheRoad()) {
        err_ << fmt::format("tarmacvane: the autoplay knows no road \"{}\" here\n", roadName());
        return 2;
    }
    // An unwatched run has no watcher and goes straight on. A watcher is called before Start, so
    // its window and frame observer are in place when the first scene begins.
    if (watch_ && !watch_(*session)) {
        return 2;
    }
    session->Start(0);
    // The seconds are a deadline on the session's simulated clock, shared by the whole road and
    // not granted to each step.
    Pilot pilot(*session, options_.seconds);
    pilot_ = &pilot;
    const std::vector<Step> steps = road(pilot);
    const Step* stopped = nullptr;
    for (const Step& step : steps) {
        if (!step.play(pilot)) {
            // Points into steps, which must stay unchanged until the report and the exit status
            // below are done.
            stopped = &step;
            break;
        }
    }
    if (stopped == nullptr) {
        note(pilot, "autoplay finished");
    } else if (session->engine().hasQuit() && !endedOnPurpose_.empty()) {
        note(pilot, fmt::format("autoplay ended at \"{}\": {}", stopped->name, endedOnPurpose_));
    } else {
        // The outermost cause comes first, because a signal, a quit or the deadline also makes the
        // waiting step fail with a reason of its own. If a signal cuts a step short and that step
        // calls fail, the signal is what gets reported.
        const std::string why = GameSession::interrupted()    ? "a quit signal arrived"
                                : session->engine().hasQuit() ? "the game was quit"
                                : pilot.timedOut()            ? "the simulated time ran out"
                                : failure_.empty()            ? "it did not succeed"
                                                              : failure_;
        note(pilot, fmt::format("autoplay stopped at \"{}\": {}", stopped->name, why));
        err_ << fmt::format("tarmacvane: autoplay stopped at \"{}\": {}\n", stopped->name, why);
    }
    // The pilot and the session are locals of this method, so the members that refer to them are
    // cleared before they go.
    pilot_ = nullptr;
    menus_.reset();
    drivingSights_.reset();
    // A failed quit outranks the rest: it gives 1 even after a signal or a finished road.
    if (!session->Quit(err_)) {
        return 1;
    }
    if (GameSession::interrupted()) {
        return QuitSignals::ExitStatus();
    }
    return stopped == nullptr ? 0 : 1;
}

} // namespace tv::app
