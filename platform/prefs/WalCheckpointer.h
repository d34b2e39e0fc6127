#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace tv::prefs {

// Copies a preference file's write-ahead log back into the file on a thread of its own, through a connection
// of its own. A checkpoint writes hundreds of pages and syncs the disk twice, tens of milliseconds on a busy
// phone; run inside a save it would stall the frame that saved. Saves only append to the log and stay as
// safe as before: a process killed at any moment, checkpointing or not, keeps every finished save.
class WalCheckpointer {
public:
    // Null, with the reason in error, when the second connection cannot be opened.
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file, std::string& error);

    // Finishes a checkpoint that was asked for, then stops.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; requests while one is pending or running fold into one more.
    void Request();

private:
    explicit WalCheckpointer(sqlite3* db);
    void run();
    void checkpoint();
    int restartLog(int versionBeforeCheckpoint);

    sqlite3* db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tv::prefs
