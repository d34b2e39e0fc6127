/*
 * Drives the run command for six seconds with different advert switches and searches the captured
 * timeline for what the networks did. Each run goes through CommandLine::Main with a built
 * argument vector, so option parsing and the game are tested together. Accepted switches must give
 * status 0 and the expected advert lines, and a wrong policy must give status 2 with a reason and
 * no scene started.
 */
#include "ads/manager/AdsManager.h"
#include "app/command/CommandLine.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace tv::app {
namespace {

// The program's advert switches, through its own command line: the timeline shows what the ad networks did.
class AdOptions : public ::testing::Test {
protected:
    // The path holds no test name, so tests of one process share it and rely on SetUp and TearDown
    // to empty it. Two runs within one test keep the same directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tv-ad-options-" + std::to_string(::getpid()));

    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
    }

    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };
    Outcome run(std::vector<std::string> extra) {
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
        std::vector<std::string> words{"tarmacvane", "run", "--seconds", "6", "--data-dir", dir.string()};
        words.insert(words.end(), extra.begin(), extra.end());
        // The pointers lead into the strings of words, which must therefore not change or go away
        // until Main has returned.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        std::ostringstream out;
        std::ostringstream err;
        // Main prints to the global streams, so their buffers are swapped for the call. They must
        // be put back before out and err are destroyed, or std::cout and std::cerr would keep
        // pointing at dead buffers.
        auto* oldOut = std::cout.rdbuf(out.rdbuf());
        auto* oldErr = std::cerr.rdbuf(err.rdbuf());
        const int status = CommandLine::Main(static_cast<int>(argv.size()), argv.data());
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
        return {status, out.str(), err.str()};
    }
};

TEST_F(AdOptions, TheDefaultFillsAndTheStartUpScreenShowsBothBanners) {
    // The local variable hides the member function of the same name within its own initializer,
    // hence this->.
    const Outcome run = this->run({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("ad     banner tv-banner1-medium@Bottom on screen"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ad     interstitial tv-interstitial-high loaded"), std::string::npos);
}

TEST_F(AdOptions, APolicyPerUnitAndOfflineChangeWhatTheNetworksDo) {
    // The bare fill applies to all units and the named entry overrides one of them. With the
    // medium banner refused, the low one must take its place.
    const Outcome low = run({"--ads", "fill,tv-banner1-medium=nofill@0.2"});
    ASSERT_EQ(low.status, 0) << low.err;
    EXPECT_NE(low.out.find("banner tv-banner1-low@Bottom on screen"), std::string::npos) << low.out;

    const Outcome offline = run({"--offline"});
    ASSERT_EQ(offline.status, 0) << offline.err;
    const auto start = offline.out.find("AdmobInitializing");
    ASSERT_NE(start, std::string::npos) << offline.out;
    // The line's leading number is its time. The run lasts 6 seconds, so a start delayed to 5
    // still falls inside it.
    EXPECT_GE(std::stod(offline.out.substr(offline.out.rfind('\n', start) + 1)), 5.0)
        << "the offline start waits five seconds";
    EXPECT_EQ(offline.out.find("on screen"), std::string::npos);
}

// A mistake in --ads is a usage error that names it, before anything runs; a unit must be one the game asks
// for, and every comma must separate two entries.
TEST_F(AdOptions, AWrongPolicyIsAUsageErrorThatSaysWhatIsWrong) {
    struct Case {
        const char* ads;
        const char* reason;
    };
    // The first case is wrong twice, in its unit and in its policy, and the expected reason shows
    // that the unit is checked first. Commas at the end, at the start and doubled all count as an
    // empty entry.
    for (const Case& c : {Case{"fill,unit=sometimes", "\"unit\" is not an ad unit of the game"},
                          Case{"fill,tv-banner1-low=sometimes", "unknown fill policy \"sometimes\""},
                          Case{"nosuchunit=nofill", "\"nosuchunit\" is not an ad unit of the game"},
                          Case{"fill,", "has an empty entry"}, Case{",fill", "has an empty entry"},
                          Case{"fill,,nofill", "has an empty entry"}, Case{"", "names no fill policy"}}) {
        SCOPED_TRACE(c.ads);
        const Outcome bad = run({"--ads", c.ads});
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.err.find(c.reason), std::string::npos) << bad.err;
        // The timeline prints a line for a scene it enters, so the missing word shows that the
        // game never started.
        EXPECT_EQ(bad.out.find("scene"), std::string::npos) << "nothing ran";
    }
}

TEST_F(AdOptions, EveryUnitOfTheGameMayBeNamed) {
    // The two literals join into a single argument. No bare policy leads it, so a list of named
    // units alone must be accepted too.
    const Outcome run = this->run({"--ads", "sim-app-open-sample=nofill,tv-vantor-rewarded=skip,"
                                            "tv-rewarded-interstitial=noshow,tv-mrec-low=fill@1"});
    EXPECT_EQ(run.status, 0) << run.err;
}

} // namespace
} // namespace tv::app
