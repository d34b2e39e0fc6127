/*
 * Checks how the directory for the preference store is picked and what opening a store there does.
 * Choose is tried on plain values, so the process's own environment plays no part; OpenStore then
 * works on real scratch directories, where it must either create what is needed or return a null
 * store with an error text.
 */
#include "ScratchDirectory.h"

#include "platform/prefs/DataDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tv::prefs {
namespace {

TEST(DataDirectoryTest, ChoosesTheFirstPlaceThatIsNamed) {
    struct Case {
        std::string explicitDir;
        DataDirectory::Environment environment;
        std::filesystem::path expected;
    };
    // The explicit directory wins, then the three environment values in order. A relative XDG path
    // is skipped in favour of the home directory, while a relative explicit path is kept; only the
    // XDG and home choices get a subdirectory added.
    const std::vector<Case> cases = {
        {"/opt/run", {"/env/dir", "/xdg", "/home/p"}, "/opt/run"},
        {"", {"/env/dir", "/xdg", "/home/p"}, "/env/dir"},
        {"", {"", "/xdg", "/home/p"}, "/xdg/tarmacvane"},
        {"", {"", "", "/home/p"}, "/home/p/.local/share/tarmacvane"},
        {"", {"", "relative/xdg", "/home/p"}, "/home/p/.local/share/tarmacvane"},
        {"relative/run", {"", "", ""}, "relative/run"},
        {"", {"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataDirectory::Choose(c.explicitDir, c.environment), c.expected)
            << "explicit \"" << c.explicitDir << "\", xdg \"" << c.environment.xdgDataHome << "\"";
    }
}

TEST(DataDirectoryTest, OpenStoreCreatesTheDirectoryAndTheFile) {
    test::ScratchDirectory scratch;
    const std::filesystem::path directory = scratch / "nested/data";
    auto opened = DataDirectory::OpenStore(directory.string(), {});
    ASSERT_NE(opened.store, nullptr) << opened.error;
    EXPECT_EQ(opened.store->file(), directory / "prefs.sqlite3");
    opened.store->SetInt("currency", 1);
    ASSERT_TRUE(opened.store->Save());
    EXPECT_TRUE(std::filesystem::is_regular_file(directory / "prefs.sqlite3"));
}

TEST(DataDirectoryTest, AnUnusableDirectoryIsAnErrorNamingIt) {
    test::ScratchDirectory scratch;
    test::WriteBytes(scratch / "file", "not a directory");
    // A regular file cannot serve as the directory, nor can a directory be made below one.
    const std::vector<std::filesystem::path> unusable = {scratch / "file", scratch / "file/below", ""};
    for (const std::filesystem::path& directory : unusable) {
        auto opened = DataDirectory::OpenStore(directory.string(), {});
        EXPECT_EQ(opened.store, nullptr) << directory;
        EXPECT_NE(opened.error.find(directory.string()), std::string::npos) << opened.error;
        EXPECT_FALSE(opened.error.empty());
    }
}

TEST(DataDirectoryTest, ADirectoryWithoutWritePermissionIsAnError) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    test::ScratchDirectory scratch;
    const std::filesystem::path directory = scratch / "locked";
    std::filesystem::create_directories(directory);
    ::chmod(directory.c_str(), 0555);
    // Mode 0555 allows entering the directory but not creating files in it; write permission
    // returns before the checks run.
    auto opened = DataDirectory::OpenStore(directory.string(), {});
    ::chmod(directory.c_str(), 0755);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_NE(opened.error.find("Cannot write"), std::string::npos) << opened.error;
}

} // namespace
} // namespace tv::prefs
