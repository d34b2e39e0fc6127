#include "platform/prefs/PreferenceFile.h"

#include "platform/core/engine/Debug.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <climits>
#include <cmath>
#include <system_error>
#include <utility>

namespace tv::prefs {
namespace {

using Database = PreferenceFile::Database;
using Statement = PreferenceFile::Statement;

// Marks the file as ours, so some other database that happens to carry the name is never read as a store.
constexpr int kApplicationId = 0x54565046;
constexpr int kSchemaVersion = 1;
// A log this many pages long is copied back into the file: SQLite's own threshold, about 4 MB.
constexpr int kCheckpointPages = 1000;
// SQLite keeps these beside the file; a file moved aside takes them along so its last transaction stays with
// it.
constexpr std::array<const char*, 4> kFileAndCompanions{"", "-wal", "-shm", "-journal"};

// Why a file could not be opened as a store.
struct Failure {
    bool unreadable = false; // the bytes are not a store of ours: move the file aside and start empty
    std::string reason;
};

bool IsUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Failure SqliteFailure(sqlite3* db, int rc, std::string_view what) {
    return {IsUnreadable(rc), fmt::format("{}: {}", what, sqlite3_errmsg(db))};
}

int Prepare(sqlite3* db, const char* sql, Statement& out, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    out.reset(raw);
    return rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

std::optional<Failure> QueryInt(sqlite3* db, const char* sql, int& out) {
    Statement statement;
    int rc = Prepare(db, sql, statement);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement.get());
    }
    if (rc != SQLITE_ROW) {
        return SqliteFailure(db, rc, sql);
    }
    out = sqlite3_column_int(statement.get(), 0);
    return std::nullopt;
}

std::optional<Failure> CheckIntegrity(sqlite3* db) {
    Statement statement;
    int rc = Prepare(db, "PRAGMA quick_check", statement);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement.get());
    }
    if (rc != SQLITE_ROW) {
        return SqliteFailure(db, rc, "integrity check");
    }
    const std::string verdict = ColumnText(statement.get(), 0);
    if (verdict != "ok") {
        return Failure{true, "integrity check: " + verdict};
    }
    return std::nullopt;
}

// A new or zero-length file is empty and gets the schema; anything else must carry our id and version.
std::optional<Failure> CheckSchema(sqlite3* db, bool& empty) {
    int objects = 0;
    int applicationId = 0;
    int version = 0;
    if (auto failure = QueryInt(db, "SELECT count(*) FROM sqlite_master", objects)) {
        return failure;
    }
    if (auto failure = QueryInt(db, "PRAGMA application_id", applicationId)) {
        return failure;
    }
    if (auto failure = QueryInt(db, "PRAGMA user_version", version)) {
        return failure;
    }
    empty = objects == 0 && applicationId == 0 && version == 0;
    if (empty) {
        return std::nullopt;
    }
    if (applicationId != kApplicationId) {
        return Failure{true, "a database of some other program"};
    }
    if (version != kSchemaVersion) {
        return Failure{true, fmt::format("unknown schema version {}", version)};
    }
    return std::nullopt;
}

std::optional<Failure> Execute(sqlite3* db, const std::string& sql) {
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return SqliteFailure(db, rc, "setting up the file");
    }
    return std::nullopt;
}

std::optional<Failure> CreateSchema(sqlite3* db) {
    return Execute(db, fmt::format("BEGIN IMMEDIATE;"
                                   "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                                   "PRAGMA application_id = {};"
                                   "PRAGMA user_version = {};"
                                   "COMMIT;",
                                   kApplicationId, kSchemaVersion));
}

std::optional<PreferenceValue> ReadValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(statement, column);
        if (value < INT_MIN || value > INT_MAX) {
            return std::nullopt;
        }
        return PreferenceValue(std::in_place_type<int>, static_cast<int>(value));
    }
    case SQLITE_FLOAT: {
        const auto value = static_cast<float>(sqlite3_column_double(statement, column));
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
        return PreferenceValue(std::in_place_type<float>, value);
    }
    case SQLITE_TEXT:
        return PreferenceValue(std::in_place_type<std::string>, ColumnText(statement, column));
    default:
        return std::nullopt;
    }
}

std::optional<Failure> LoadValues(sqlite3* db, const std::filesystem::path& path, PreferenceValues& values) {
    Statement statement;
    int rc = Prepare(db, "SELECT key, value FROM prefs", statement);
    if (rc != SQLITE_OK) {
        // Our id and version but no table of ours: the schema itself is damaged.
        return Failure{true, fmt::format("no preference table: {}", sqlite3_errmsg(db))};
    }
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string key = ColumnText(statement.get(), 0);
        if (auto value = ReadValue(statement.get(), 1)) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            core::Debug::LogError(
                fmt::format("Preferences: skipped the unreadable value of \"{}\" in {}", key, path.string()));
        }
    }
    if (rc != SQLITE_DONE) {
        return SqliteFailure(db, rc, "reading the values");
    }
    return std::nullopt;
}

// Write-ahead logging: a commit is appended to the log and the main file is only rewritten from whole
// commits, so a process killed at any moment leaves every finished save readable. NORMAL syncs the log at
// checkpoints rather than on every commit: no fsync stalls the frame that saves the coins, and a power cut
// can at worst roll back the last saves, never damage the file.
std::optional<Failure> UseJournal(sqlite3* db) {
    if (auto failure = Execute(db, "PRAGMA journal_mode = WAL")) {
        return failure;
    }
    return Execute(db, "PRAGMA synchronous = NORMAL");
}

std::optional<Failure> OpenDatabase(const std::filesystem::path& path, BusyWait& busyWait, Database& db,
                                    PreferenceValues& values) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
        return Failure{false, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_handler(db.get(), &BusyWait::Handler, &busyWait);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        return Failure{false, "the file is read-only"};
    }
    if (auto failure = CheckIntegrity(db.get())) {
        return failure;
    }
    bool empty = false;
    if (auto failure = CheckSchema(db.get(), empty)) {
        return failure;
    }
    // A new file takes the log first, so its schema is one unsynced commit to the log and not a rollback
    // journal's written, synced and deleted.
    if (empty) {
        if (auto failure = UseJournal(db.get())) {
            return failure;
        }
        return CreateSchema(db.get());
    }
    if (auto failure = LoadValues(db.get(), path, values)) {
        return failure;
    }
    return UseJournal(db.get());
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

} // namespace

std::vector<std::filesystem::path> PreferenceFile::FileAndCompanions(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files;
    for (const char* companion : kFileAndCompanions) {
        files.push_back(WithSuffix(path, companion));
    }
    return files;
}

namespace {

bool AnyExists(const std::filesystem::path& path) {
    for (const char* companion : kFileAndCompanions) {
        std::error_code ignored;
        if (std::filesystem::exists(WithSuffix(path, companion), ignored)) {
            return true;
        }
    }
    return false;
}

// The first "<name>.corrupt-<n>" that no earlier bad file took.
std::filesystem::path AsidePath(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = WithSuffix(path, fmt::format(".corrupt-{}", n));
        if (!AnyExists(candidate)) {
            return candidate;
        }
    }
}

// Renames the file and its companions; returns what went wrong, empty when all moved.
std::string MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
    for (const char* companion : kFileAndCompanions) {
        const std::filesystem::path from = WithSuffix(path, companion);
        std::error_code error;
        if (!std::filesystem::exists(from, error)) {
            continue;
        }
        std::filesystem::rename(from, WithSuffix(aside, companion), error);
        if (error) {
            return fmt::format("renaming {}: {}", from.string(), error.message());
        }
    }
    return {};
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), nullptr, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    struct Binder {
        sqlite3_stmt* statement;
        int index;
        int operator()(int v) const { return sqlite3_bind_int(statement, index, v); }
        int operator()(float v) const {
            return sqlite3_bind_double(statement, index, static_cast<double>(v));
        }
        int operator()(const std::string& v) const { return BindText(statement, index, v); }
    };
    return std::visit(Binder{statement, index}, value);
}

} // namespace

void PreferenceFile::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PreferenceFile::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(std::filesystem::path path, std::unique_ptr<BusyWait> busyWait, Database db)
    : path_(std::move(path)), busyWait_(std::move(busyWait)), db_(std::move(db)) {}

PreferenceFile::~PreferenceFile() {
    sqlite3_wal_hook(db_.get(), nullptr, nullptr);
}

PreferenceFile::OpenResult PreferenceFile::Open(const std::filesystem::path& path, BusyWait::Clock clock) {
    OpenResult result;
    // Before the connection, so that it goes after it.
    auto busyWait = std::make_unique<BusyWait>(std::move(clock));
    Database db;
    std::optional<Failure> failure = OpenDatabase(path, *busyWait, db, result.values);
    if (failure && failure->unreadable) {
        db.reset();
        result.values.clear();
        const std::filesystem::path aside = AsidePath(path);
        if (std::string moveError = MoveAside(path, aside); !moveError.empty()) {
            result.error =
                fmt::format("The preference file {} is not readable ({}) and could not be moved aside: {}",
                            path.string(), failure->reason, moveError);
            return result;
        }
        core::Debug::LogError(
            fmt::format("Preferences: {} is not a readable preference store ({}); moved it to {} "
                        "and starting from defaults",
                        path.string(), failure->reason, aside.string()));
        failure = OpenDatabase(path, *busyWait, db, result.values);
    }
    if (failure) {
        result.values.clear();
        result.error = fmt::format("Cannot use the preference file {}: {}", path.string(), failure->reason);
        return result;
    }
    std::unique_ptr<PreferenceFile> file(new PreferenceFile(path, std::move(busyWait), std::move(db)));
    if (!file->prepareStatements(result.error)) {
        result.values.clear();
        return result;
    }
    file->startCheckpointer();
    result.file = std::move(file);
    return result;
}

void PreferenceFile::startCheckpointer() {
    std::string error;
    checkpointer_ = WalCheckpointer::Start(path_, error);
    if (checkpointer_ == nullptr) {
        // SQLite's own checkpoints stay on: saves that run one are slower, and nothing is lost.
        core::Debug::LogWarning(
            fmt::format("Preferences: no second connection to {} ({}); saves checkpoint the log themselves",
                        path_.string(), error));
        return;
    }
    // Our hook replaces SQLite's automatic checkpoint inside the committing save.
    sqlite3_wal_hook(db_.get(), &PreferenceFile::AfterCommit, this);
}

int PreferenceFile::AfterCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int logPages) {
    if (logPages >= kCheckpointPages) {
        static_cast<PreferenceFile*>(self)->checkpointer_->Request();
    }
    return SQLITE_OK;
}

bool PreferenceFile::prepareStatements(std::string& error) {
    const std::pair<Statement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        if (Prepare(db_.get(), sql, *statement, SQLITE_PREPARE_PERSISTENT) != SQLITE_OK) {
            error = fmt::format("Cannot use the preference file {}: {}", path_.string(),
                                sqlite3_errmsg(db_.get()));
            return false;
        }
    }
    return true;
}

bool PreferenceFile::Commit(bool clearFirst, const std::vector<Change>& changes, std::string& error) {
    bool ok = run(begin_.get()) && (!clearFirst || run(eraseAll_.get()));
    for (auto change = changes.begin(); ok && change != changes.end(); ++change) {
        ok = apply(*change);
    }
    ok = ok && run(commit_.get());
    if (!ok) {
        error = sqlite3_errmsg(db_.get());
        if (sqlite3_get_autocommit(db_.get()) == 0) {
            run(rollback_.get());
        }
    }
    return ok;
}

bool PreferenceFile::apply(const Change& change) {
    sqlite3_stmt* statement = change.value ? upsert_.get() : erase_.get();
    const bool bound = BindText(statement, 1, change.key) == SQLITE_OK &&
                       (!change.value || BindValue(statement, 2, *change.value) == SQLITE_OK);
    if (!bound) {
        sqlite3_clear_bindings(statement);
        return false;
    }
    return run(statement);
}

bool PreferenceFile::run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    // Reset keeps the error message for the caller; the bindings point into the caller's strings, so drop
    // them.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

} // namespace tv::prefs
