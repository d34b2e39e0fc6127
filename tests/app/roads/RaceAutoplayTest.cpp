#include "app/roads/RaceAutoplayRun.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

namespace tv::app {
namespace {

// The race autoplay on a fresh data directory, read back from its timeline.
class RaceAutoplay : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tv-race-autoplay-" + std::to_string(::getpid()));

    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
    }

    std::string play(int& status, double seconds = 600.0, std::function<void()> eachRaceFrame = {}) {
        GameConstants::ResetForTests();
        RunOptions options;
        options.seconds = seconds;
        options.dataDir = dir.string();
        std::ostringstream out;
        std::ostringstream err;
        RaceAutoplayRun run(options, out, err);
        run.OnEachRaceFrame(std::move(eachRaceFrame));
        status = run.Run();
        return out.str() + err.str();
    }
    static int count(const std::string& text, const std::string& pattern) {
        const std::regex re(pattern);
        return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), {}));
    }
};

TEST_F(RaceAutoplay, CountsDownRacesAndShowsEveryLapAndTheFinishingOrder) {
    int status = -1;
    const std::string timeline = play(status);
    ASSERT_EQ(status, 0) << timeline;
    const std::size_t menu = timeline.find("scene  KitMenu");
    const std::size_t level = timeline.find("scene  KitRace1 (build index 1)");
    ASSERT_NE(menu, std::string::npos) << timeline;
    ASSERT_NE(level, std::string::npos) << timeline;
    EXPECT_LT(timeline.find("click  StartButton"), level);
    const std::size_t three = timeline.find("count  3");
    const std::size_t start = timeline.find("count  START");
    ASSERT_NE(three, std::string::npos) << timeline;
    EXPECT_LT(three, timeline.find("count  2"));
    EXPECT_LT(timeline.find("count  1"), start);
    // The first lap anywhere ends the race; then the places of all four cars.
    const std::size_t finish = timeline.find("finish 1. ");
    ASSERT_NE(finish, std::string::npos) << timeline;
    EXPECT_LT(timeline.find(" lap 1 in "), finish);
    EXPECT_EQ(count(timeline.substr(finish, timeline.find('\n', finish) - finish), R"(\d\. \w+Car\d?)"), 4);
    EXPECT_EQ(count(timeline, R"(PlayerCar lap \d in \d+\.\d\d s \(best \d+\.\d\d s\))"),
              RaceAutoplayRun::kPlayerLaps);
}

// Throws the first rival that is well on its way from its last node high into the air, once, as a crash
// might; the race's own stray rule must then put it back on that node.
class RivalThrownOff {
public:
    std::string thrown;
    bool putBackOnItsNode = false;

    void operator()() {
        if (car_ == nullptr && GameUI::manage && GameUI::manage->gameStarted) {
            throwOne();
        } else if (car_ != nullptr && !looked_) {
            // The frame after the throw only: later the car has driven on from its node.
            putBackOnItsNode = fromItsNode(*car_) < RaceAutoplayRun::kPutBackJump;
            looked_ = true;
        }
    }

private:
    static constexpr float kThrowHeight = 100.0f;
    VehicleControl* car_ = nullptr;
    bool looked_ = false;

    static float fromItsNode(const VehicleControl& rival) {
        return glm::length(rival.transform().position() - rival.AIVehicle->wrongNode->position());
    }
    void throwOne() {
        for (VehicleControl* rival : core::FindObjectsOfType<VehicleControl>()) {
            if (rival->vehicleMode == VehicleMode::AICar && rival->AIVehicle->wrongNode &&
                fromItsNode(*rival) > 2.0f * RaceAutoplayRun::kPutBackJump) {
                car_ = rival;
                thrown = rival->gameObject().name;
                auto& body = *rival->GetComponent<physics::Rigidbody>();
                body.setPosition(body.position() + glm::vec3(0.0f, kThrowHeight, 0.0f));
                return;
            }
        }
    }
};

// Every time a car is put back on the track the timeline says so, and the count at the end names every car
// with the number of those lines for it. A rival thrown off the road makes sure there is at least one.
TEST_F(RaceAutoplay, EachPutBackHasItsLineAndTheCountsAtTheEndAddThemUp) {
    int status = -1;
    RivalThrownOff upset;
    const std::string timeline = play(status, 600.0, [&upset] { upset(); });
    ASSERT_EQ(status, 0) << timeline;
    ASSERT_FALSE(upset.thrown.empty()) << timeline;
    EXPECT_TRUE(upset.putBackOnItsNode) << upset.thrown;
    EXPECT_GE(count(timeline, "put back " + upset.thrown + "\n"), 1) << timeline;
    const std::regex countsLine(R"(put backs (.*)\n)");
    std::smatch counts;
    ASSERT_TRUE(std::regex_search(timeline, counts, countsLine)) << timeline;
    const std::string listed = counts[1].str();
    int cars = 0;
    int total = 0;
    const std::regex entry(R"((\w+Car\d?) (\d+))");
    for (auto it = std::sregex_iterator(listed.begin(), listed.end(), entry); it != std::sregex_iterator();
         ++it) {
        const std::string car = (*it)[1].str();
        const int putBacks = std::stoi((*it)[2].str());
        EXPECT_EQ(count(timeline, "put back " + car + "\n"), putBacks) << car;
        ++cars;
        total += putBacks;
    }
    EXPECT_EQ(cars, 4) << listed;
    EXPECT_GE(total, 1) << listed;
    EXPECT_EQ(count(timeline, R"(put back \w+\n)"), total);
}

TEST_F(RaceAutoplay, ARaceCutShortByTheTimeLimitReportsThatItDidNotFinish) {
    int status = -1;
    const std::string timeline = play(status, 25.0);
    EXPECT_EQ(status, 1);
    EXPECT_NE(timeline.find("the race did not finish"), std::string::npos) << timeline;
}

} // namespace
} // namespace tv::app
