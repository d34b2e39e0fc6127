/*
 * Runs the kit subcommand through the program's command line and checks that it opens on the kit's
 * own menu and stores its first-start values. The test reads the printed timeline first, then
 * reopens the preference store that the finished run left in the data directory. A further test
 * checks that the general help describes the subcommand.
 */
#include "app/command/CommandLine.h"

#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tv::app {
namespace {

class KitCommand : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tv-kit-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));

    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the program's command line and returns what it printed.
    static std::string run(std::vector<std::string> args, int& status) {
        // The pointers lead into args, a copy owned by this call, so they stay valid until Main
        // returns. The exit status goes out through the reference because the return value carries
        // the text.
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        ::testing::internal::CaptureStdout();
        status = CommandLine::Main(static_cast<int>(argv.size()), argv.data());
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(KitCommand, StartsAtTheKitMenuAndKeepsWhatItsFirstStartStored) {
    int status = -1;
    const std::string out = run({"tarmacvane", "kit", "--seconds", "2", "--data-dir", dir.string()}, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("scene  KitMenu"), std::string::npos) << out;
    // The kit has to open directly at its menu, without passing through the normal start-up scene.
    EXPECT_EQ(out.find("StartUp"), std::string::npos) << out;

    auto reopened = prefs::PreferenceStore::Open(dir / "prefs.sqlite3");
    ASSERT_TRUE(reopened.store) << reopened.error;
    // No earlier run has used this directory, so the score and the control mode can come only from
    // the kit's first start.
    EXPECT_EQ(reopened.store->GetInt("GameScore"), 999999);
    EXPECT_EQ(reopened.store->GetString("ControlMode"), "Buttons");
}

TEST_F(KitCommand, HelpListsIt) {
    int status = -1;
    const std::string out = run({"tarmacvane", "--help"}, status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("kit"), std::string::npos) << out;
    EXPECT_NE(out.find("racing kit's menu"), std::string::npos) << out;
}

} // namespace
} // namespace tv::app
