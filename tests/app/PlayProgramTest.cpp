/*
 * Checks the way from the play command to a separate program: parsing and handing over to a
 * starter function, finding the program beside the running one, and replacing the process with it.
 * The first test passes RecordPlay to CommandLine::Main and inspects what it stored. The last one
 * needs a forked child, because a successful Exec does not return.
 */
#include "app/PlayProgram.h"
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace tv::app {
namespace {

// The result points into the strings of words, so words must outlive it and must not be resized
// meanwhile.
std::vector<char*> Argv(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    return argv;
}

struct Handed {
    PlayOptions options;
    std::vector<std::string> words;
};
// RecordPlay is a free function with no test object to write to, so it leaves what it received
// here.
Handed handed;

// The 7 is an arbitrary status that lets the test see Main return the starter's own result.
int RecordPlay(const PlayOptions& options, int argc, char** argv) {
    handed = {options, std::vector<std::string>(argv, argv + argc)};
    return 7;
}

TEST(PlayProgram, PlayHandsItsParsedOptionsAndTheWholeCommandLineToTheStarter) {
    std::vector<std::string> words{"tarmacvane", "play", "--screensize", "640x360", "--seed", "9"};
    std::vector<char*> argv = Argv(words);
    EXPECT_EQ(CommandLine::Main(static_cast<int>(argv.size()), argv.data(), &RecordPlay), 7);
    EXPECT_EQ(handed.words, words);
    EXPECT_EQ(handed.options.screenSize, glm::ivec2(640, 360));
    EXPECT_EQ(handed.options.run.seed, 9u);
}

TEST(PlayProgram, IsLookedForBesideTheRunningProgram) {
    char self[4096] = {};
    // readlink() adds no terminating zero; the zeroed buffer, read one byte short, supplies it.
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    EXPECT_EQ(PlayProgram::Beside(), std::filesystem::path(self).parent_path() / PlayProgram::kName);
}

TEST(PlayProgram, AMissingProgramFailsWithItsPathAndUsageStatus) {
    std::vector<std::string> words{"tarmacvane", "play"};
    std::vector<char*> argv = Argv(words);
    std::ostringstream err;
    EXPECT_EQ(PlayProgram::Exec("/nonexistent/tarmacvane-play", 2, argv.data(), err), 2);
    EXPECT_NE(err.str().find("/nonexistent/tarmacvane-play"), std::string::npos) << err.str();
    EXPECT_EQ(words[0], "tarmacvane");
}

TEST(PlayProgram, ReplacesTheProcessKeepingEveryArgumentButTheFirst) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // For sh -c, the word after the script becomes $0, so the shell exits with 5 if all three
        // words after the first arrive in order.
        std::vector<std::string> words{"tarmacvane", "-c", "exit $0", "5"};
        std::vector<char*> argv = Argv(words);
        std::ostringstream err;
        // Coming back from Exec means it failed; the child then leaves with 99 through _exit(), so
        // it neither runs on into the remaining tests nor passes for the expected 5.
        PlayProgram::Exec("/bin/sh", static_cast<int>(argv.size()), argv.data(), err);
        ::_exit(99);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 5);
}

} // namespace
} // namespace tv::app
