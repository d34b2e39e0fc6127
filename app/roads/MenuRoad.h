#pragma once

#include <functional>
#include <string>

namespace tv::app {

class Pilot;

// The front end's part of the autoplay road, played through the menus' own buttons: the start-up screen,
// the privacy notice, the daily rewards, one rewarded view in the store, a graphics setting, then Play, the
// mode screen and the garage (unlocking a car for coins when the balance allows) into the driving scene; and
// at the end the way back to the main menu.
class MenuRoad {
public:
    using Note = std::function<void(const std::string&)>;
    // Records why the road stopped; answers false.
    using Fail = std::function<bool(const std::string&)>;

    MenuRoad(Pilot& pilot, Note note, Fail fail)
        : pilot_(pilot), note_(std::move(note)), fail_(std::move(fail)) {}

    // From the start-up screen to "MainMenu", through the privacy notice and the daily rewards (doubling the
    // package's prize with a rewarded video when asked).
    bool ToTheMainMenu(bool doubleThePrize);
    // From the start-up screen into "GamePlay"; false when a screen did not come.
    bool ToTheDrivingScene();
    // From the driving scene back to "MainMenu": through the mission-failed panel's quit and its confirm
    // when that panel is up, else through the pause panel.
    bool BackToTheMenu();

    // Taps the button, or fails the road naming why it could not.
    bool Tap(const char* button);
    // Runs until the scene is the active one and the player has looked at it; fails the road when it did not
    // come in `seconds`.
    bool WaitForScene(const char* name, double seconds);

private:
    void comeBackTomorrow();
    bool privacyNotice();
    bool dailyRewards(bool doubleThePrize);
    bool doublePrize();
    bool storeView();
    bool changeASetting();
    bool garage();
    bool unlockACar();

    Pilot& pilot_;
    Note note_;
    Fail fail_;
};

} // namespace tv::app
