#pragma once

#include "platform/prefs/BusyWait.h"
#include "platform/prefs/PreferenceValue.h"
#include "platform/prefs/WalCheckpointer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tv::prefs {

// The SQLite file under a preference store: read whole once when opened, then written in batches of changes,
// each batch one transaction, so a process killed at any point leaves the last finished batch on disk.
// Until the store closes, the latest batches may sit in SQLite's "-wal" file beside it; SQLite reads the two
// as one. A save only appends to that log; copying the log back into the file (the checkpoint, a few times a
// thousand pages) runs on a thread of its own, so no save waits for it.
class PreferenceFile {
public:
    // A key to write with its new value, or to delete when it has none.
    struct Change {
        std::string key;
        std::optional<PreferenceValue> value;
    };

    struct OpenResult {
        std::unique_ptr<PreferenceFile> file; // null when the file cannot be used: see error
        PreferenceValues values;
        std::string error;
    };

    // Opens or creates the store at path. A file that is not a readable store is renamed to
    // "<name>.corrupt-<n>" and replaced by an empty store, with an error in the debug log; a file that cannot
    // be opened or written at all (permissions, a missing directory) is reported in the result instead.
    // A save that meets another process's write lock waits up to BusyWait::kTimeout by `clock`.
    static OpenResult Open(const std::filesystem::path& path,
                           BusyWait::Clock clock = &std::chrono::steady_clock::now);

    // The store's file and the files SQLite keeps beside it ("-wal", "-shm", "-journal"): everything that
    // belongs to the store at path, which nothing else may write.
    static std::vector<std::filesystem::path> FileAndCompanions(const std::filesystem::path& path);

    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Empties the table first when clearFirst, then applies the changes; all of it or nothing.
    bool Commit(bool clearFirst, const std::vector<Change>& changes, std::string& error);

    const std::filesystem::path& path() const { return path_; }

    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

private:
    PreferenceFile(std::filesystem::path path, std::unique_ptr<BusyWait> busyWait, Database db);
    bool prepareStatements(std::string& error);
    void startCheckpointer();
    static int AfterCommit(void* self, sqlite3* db, const char* name, int logPages);
    bool apply(const Change& change);
    bool run(sqlite3_stmt* statement);

    std::filesystem::path path_;
    // The connection's busy handler reads it: it goes after the connection.
    std::unique_ptr<BusyWait> busyWait_;
    Database db_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement erase_;
    Statement eraseAll_;
    // Last, so it stops before the statements and the connection go.
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

} // namespace tv::prefs
