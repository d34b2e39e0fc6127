/*
 * Feeds argument lists to the command line and checks the exit status and the text on both output
 * streams. Usage errors must return 2 and name the option or limit at fault, while version and
 * help return 0 and print to standard output. Parse supplies the program name, so the cases list
 * only what a user would type after it.
 */
#include "app/command/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv::app {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "tarmacvane");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = CommandLine::Main(static_cast<int>(argv.size()), argv.data());
    // Both captures have to be ended before Parse is called again, because GoogleTest allows one
    // capture per stream at a time.
    std::string out = ::testing::internal::GetCapturedStdout();
    return {status, std::move(out), ::testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, EveryUsageErrorExitsTwoAndSaysWhatIsWrong) {
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    // Several cases sit just past a limit: 86401 is one second over the cap, 18446744073709551616
    // is 2^64 and so one more than a 64-bit seed can hold, and 1e309 exceeds the largest double.
    // "7x" must be refused as a whole and not read as 7.
    const Case cases[] = {
        {{"run", "--seconds", "inf"}, "--seconds"},
        {{"run", "--seconds", "1e309"}, "--seconds"},
        {{"run", "--seconds", "nan"}, "--seconds"},
        {{"autoplay", "--seconds", "0"}, "--seconds"},
        {{"run", "--seconds", "86401"}, "at most 86400"},
        {{"run", "--seed", "-1"}, "--seed"},
        {{"run", "--seed", "18446744073709551616"}, "--seed"},
        {{"run", "--seed", "7x"}, "--seed"},
        {{"run", "--bogus"}, "--bogus"},
        {{"run", "--seconds"}, "--seconds"},
        {{"autoplay", "--road", "nowhere"}, "--road"},
        {{}, "subcommand"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Parse(c.words);
        // back() on an empty vector is undefined, so the case without words gets a label of its
        // own.
        const std::string args = c.words.empty() ? "(nothing)" : c.words.back();
        EXPECT_EQ(outcome.status, 2) << args;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << args << ": " << outcome.err;
    }
}

TEST(CommandLine, VersionAndHelpPrintAndSucceed) {
    const Outcome version = Parse({"--version"});
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only there, which makes this a test for a
    // prefix.
    EXPECT_EQ(version.out.rfind("tarmacvane ", 0), 0u) << version.out;
    const Outcome help = Parse({"autoplay", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--seed"), std::string::npos);
    // Every road is named with what it visits.
    for (const char* road : {"missions:", "menus:", "driving:", "kit:", "kit-level2:"}) {
        EXPECT_NE(help.out.find(road), std::string::npos) << road;
    }
}

} // namespace
} // namespace tv::app
