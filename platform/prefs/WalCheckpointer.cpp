#include "platform/prefs/WalCheckpointer.h"

#include "platform/core/engine/Debug.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace tv::prefs {
namespace {
constexpr int kBusyTimeoutMs = 250;

int QueryInt(sqlite3* db, const char* sql, int& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        out = sqlite3_column_int(statement, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}
} // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file,
                                                        std::string& error) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Its one small commit waits for a save under way rather than failing.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(db));
}

WalCheckpointer::WalCheckpointer(sqlite3* db) : db_(db), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close_v2(db_);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (!requested_) {
            return;
        }
        requested_ = false;
        lock.unlock();
        checkpoint();
        lock.lock();
    }
}

void WalCheckpointer::checkpoint() {
    // Passive: it copies what it can without waiting for or blocking a save; whatever a save appends
    // meanwhile is left for the next request.
    int before = 0;
    int logFrames = 0;
    int copiedFrames = 0;
    int rc = QueryInt(db_, "PRAGMA data_version", before);
    if (rc == SQLITE_OK) {
        rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    }
    if (rc == SQLITE_OK && logFrames > 0 && copiedFrames == logFrames) {
        rc = restartLog(before);
    }
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        core::Debug::LogWarning(
            fmt::format("Preferences: a checkpoint of {} failed ({}); the next one retries",
                        sqlite3_db_filename(db_, "main"), sqlite3_errmsg(db_)));
    }
}

int WalCheckpointer::restartLog(int versionBeforeCheckpoint) {
    // The first commit into a log that starts over syncs the log's header to the disk. Left to the next save,
    // that sync would land on a frame; a commit of one unchanged page from here takes it instead. Only while
    // no save has come in since the checkpoint began: then the whole log is copied and this commit starts it
    // over. Otherwise it would only add a page, and the next checkpoint tries again.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    int now = 0;
    int version = 0;
    rc = QueryInt(db_, "PRAGMA data_version", now);
    const bool untouched = rc == SQLITE_OK && now == versionBeforeCheckpoint;
    if (untouched) {
        rc = QueryInt(db_, "PRAGMA user_version", version);
    }
    if (untouched && rc == SQLITE_OK) {
        rc = sqlite3_exec(db_, fmt::format("PRAGMA user_version = {}", version).c_str(), nullptr, nullptr,
                          nullptr);
    }
    const bool keep = untouched && rc == SQLITE_OK;
    const int ended = sqlite3_exec(db_, keep ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return rc != SQLITE_OK ? rc : ended;
}

} // namespace tv::prefs
