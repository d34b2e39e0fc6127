/*
 * Checks the two halves of the play command. Parsing is tested by giving CommandLine::Main a
 * recording function as its starter, so no window program is needed. Finding and executing the
 * window's program is tested with a small script in a temporary directory and with forked
 * children, because a successful exec never returns to its caller. The exit statuses tell the
 * outcomes apart: 7 from the recorder, 5 from an executed program, 2 from a refusal and 99 from a
 * broken test step.
 */
#include "app/command/PlayProgram.h"
#include "app/command/CommandLine.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tv::app {
namespace {

// Takes words by reference because the result points into its strings. The caller must keep the
// vector alive and unchanged while argv is in use.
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
// RecordPlay is a plain function and can't capture, so it leaves its arguments here. The words are
// copied and stay readable after argv is gone.
Handed handed;

int RecordPlay(const PlayOptions& options, int argc, char** argv) {
    handed = {options, std::vector<std::string>(argv, argv + argc)};
    // Differs from success (0) and usage errors (2), so getting 7 back from Main shows that the
    // starter ran and that its status was passed on.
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

TEST(PlayProgram, ScreenshotMomentsAreBoundAsRunLengthsAre) {
    // Both ends of the range are accepted, 0 and 86400. 1e308 is a finite double, so a check for
    // infinity alone would let it through; the upper limit has to refuse it.
    const struct {
        const char* at;
        bool accepted;
    } kCases[] = {{"0", true},    {"5.5", true},    {"86400", true},   {"nan", false},
                  {"inf", false}, {"1e308", false}, {"100000", false}, {"-1", false}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.at);
        std::vector<std::string> words{"tarmacvane",      "play", "--screenshot", "x.png",
                                       "--screenshot-at", each.at};
        std::vector<char*> argv = Argv(words);
        handed = {};
        EXPECT_EQ(CommandLine::Main(static_cast<int>(argv.size()), argv.data(), &RecordPlay),
                  each.accepted ? 7 : 2);
    }
}

TEST(PlayProgram, KitStartsAtTheKitMenuAndWatchesNothing) {
    std::vector<std::string> words{"tarmacvane", "play", "--kit"};
    std::vector<char*> argv = Argv(words);
    ASSERT_EQ(CommandLine::Main(static_cast<int>(argv.size()), argv.data(), &RecordPlay), 7);
    EXPECT_EQ(handed.options.run.startScene, SceneNames::kKitMenu);
    // --kit excludes the modes that watch a run, so combining it with either is a usage error and
    // the starter isn't called.
    for (const char* watched : {"--autoplay", "--race"}) {
        std::vector<std::string> both{"tarmacvane", "play", "--kit", watched};
        std::vector<char*> bothArgv = Argv(both);
        EXPECT_EQ(CommandLine::Main(static_cast<int>(bothArgv.size()), bothArgv.data(), &RecordPlay), 2)
            << watched;
    }
}

// A child process's exit status, or -1 when it did not exit.
int ExitStatusOf(pid_t child) {
    int status = 0;
    // A child ended by a signal has no exit status. -1 can't be mistaken for one, since real
    // statuses lie between 0 and 255.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A directory with a program `tarmacvane-play` in it that exits 5, and a link standing for the running
// program's own path, pointing at a `tarmacvane` beside it.
class PlayProgramDirectory : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tv-play-program-" + std::to_string(::getpid()));
    // Declared after dir because its initializer uses dir, and members are initialized in order of
    // declaration.
    std::filesystem::path self = dir / "self";

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / PlayProgram::kName) << "#!/bin/sh\nexit 5\n";
        // exec needs the execute permission, which a newly written file doesn't have.
        std::filesystem::permissions(dir / PlayProgram::kName, std::filesystem::perms::owner_all);
        // The target is never created. The link only has to be readable, since the program is
        // looked for in the target's folder.
        std::filesystem::create_symlink(dir / "tarmacvane", self);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Exec in a child process working in `workingDir`: its exit status, 2 when Exec returned.
    static int ExecInChild(const std::filesystem::path& link, const std::filesystem::path& workingDir) {
        // The fork protects the test process in two ways: a successful Exec replaces only the
        // child, and chdir leaves the parent's working directory alone.
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<std::string> words{"tarmacvane", "play"};
            std::vector<char*> argv = Argv(words);
            std::ostringstream err;
            // _exit skips the exit handlers and buffered output inherited from the test process,
            // which would otherwise run or print twice.
            const bool moved = ::chdir(workingDir.c_str()) == 0;
            ::_exit(moved ? PlayProgram::Exec(link, 2, argv.data(), err) : 99);
        }
        return child > 0 ? ExitStatusOf(child) : -1;
    }
};

TEST_F(PlayProgramDirectory, IsLookedForBesideTheRunningProgram) {
    // readlink adds no terminator. The zeroed array and the size less one guarantee that one
    // follows the path.
    char running[4096] = {};
    ASSERT_GT(::readlink(PlayProgram::kSelf, running, sizeof(running) - 1), 0);
    std::string error;
    EXPECT_EQ(PlayProgram::Beside(PlayProgram::kSelf, error),
              std::filesystem::path(running).parent_path() / PlayProgram::kName);
    EXPECT_EQ(PlayProgram::Beside(self, error), dir / PlayProgram::kName);
    // Working in "/" rules out finding the script through the current directory, so status 5 must
    // come from following the link.
    EXPECT_EQ(ExecInChild(self, "/"), 5) << "the program beside the link's target runs";
}

TEST_F(PlayProgramDirectory, AnUnreadableOwnPathIsRefusedAndTheWorkingDirectoryIsNeverTried) {
    std::string error;
    EXPECT_FALSE(PlayProgram::Beside(dir / "no-such-link", error));
    EXPECT_NE(error.find("no-such-link"), std::string::npos) << error;

    // The child works in the very directory that holds the script, so a fallback to the working
    // directory would give 5 and not 2.
    EXPECT_EQ(ExecInChild(dir / "no-such-link", dir), 2) << "a tarmacvane-play in the working directory ran";
    std::vector<std::string> words{"tarmacvane", "play"};
    std::vector<char*> argv = Argv(words);
    std::ostringstream err;
    // Called without a fork, because a refusal returns and its message couldn't be read back from
    // a child.
    EXPECT_EQ(PlayProgram::Exec(dir / "no-such-link", 2, argv.data(), err), 2);
    EXPECT_NE(err.str().find("play needs the window's program tarmacvane-play next to this one, but the "
                             "running program's own path can't be read"),
              std::string::npos)
        << err.str();
}

TEST(PlayProgram, AMissingProgramFailsWithItsPathAndUsageStatus) {
    std::vector<std::string> words{"tarmacvane", "play"};
    std::vector<char*> argv = Argv(words);
    std::ostringstream err;
    EXPECT_EQ(PlayProgram::ExecProgram("/nonexistent/tarmacvane-play", 2, argv.data(), err), 2);
    EXPECT_NE(err.str().find("/nonexistent/tarmacvane-play"), std::string::npos) << err.str();
    // The first argument is replaced for the new program, but a failed exec must leave the
    // caller's own string as it was.
    EXPECT_EQ(words[0], "tarmacvane");
}

TEST(PlayProgram, ReplacesTheProcessKeepingEveryArgumentButTheFirst) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With -c, the shell takes the word after the command string as $0, so "exit $0" ends with
        // 5. A lost or shifted argument would change that status, and 99 means that the exec
        // itself returned.
        std::vector<std::string> words{"tarmacvane", "-c", "exit $0", "5"};
        std::vector<char*> argv = Argv(words);
        std::ostringstream err;
        PlayProgram::ExecProgram("/bin/sh", static_cast<int>(argv.size()), argv.data(), err);
        ::_exit(99);
    }
    EXPECT_EQ(ExitStatusOf(child), 5);
}

} // namespace
} // namespace tv::app
