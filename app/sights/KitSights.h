#pragma once

#include <functional>
#include <string>

namespace tv::app {

class Pilot;

// The racing kit's menu, played through its own buttons: its settings (control mode, vibration, sound,
// music, steering sensitivity, quality), its showroom (browsing the vehicles, buying one, painting its rims
// and smoke) and its erase, which deletes the store and goes back to the game's start-up
// screen. Each step notes what it stored.
class KitSights {
public:
    using Note = std::function<void(const std::string&)>;
    // Records why the road stopped; answers false.
    using Fail = std::function<bool(const std::string&)>;

    KitSights(Pilot& pilot, Note note, Fail fail)
        : pilot_(pilot), note_(std::move(note)), fail_(std::move(fail)) {}

    bool Settings();
    bool Showroom();
    bool Erase();

private:
    bool tap(const std::string& button);
    // Buys the next vehicle on from the one shown that is not bought yet, if any.
    bool buyAVehicle();
    bool paint();

    Pilot& pilot_;
    Note note_;
    Fail fail_;
};

} // namespace tv::app
