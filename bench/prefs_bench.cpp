// Saves of a file-backed preference store, 2,000 in a row with 200 changed keys each, as their median, p99
// and maximum: a save is made on a frame of the game, so its worst case matters more than its mean. Beside
// it the floor: the same 200 rows committed by bare SQLite statements on a file set up the same way, with no
// checkpoint ever run, so the floor is the commit alone.
#include "platform/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using tv::prefs::PreferenceStore;

constexpr int kChangedKeys = 200;
constexpr int kSaves = 2000;

class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tv-prefs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::filesystem::path file() const { return path_ / "prefs.sqlite3"; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int k = 0; k < kChangedKeys; ++k) {
        keys.push_back("key" + std::to_string(k));
    }
    return keys;
}

// Milliseconds of each save, reported as median, p99 and maximum under `prefix`.
void Report(benchmark::State& state, std::vector<double> ms, const std::string& prefix) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double share) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(share * static_cast<double>(ms.size())))];
    };
    state.counters[prefix + "median_ms"] = at(0.5);
    state.counters[prefix + "p99_ms"] = at(0.99);
    state.counters[prefix + "max_ms"] = ms.back();
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The floor: one transaction of the same 200 upserts through prepared statements, nothing else.
class BareSqlite {
public:
    explicit BareSqlite(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            return;
        }
        sqlite3_exec(db_,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &upsert_,
                           nullptr);
    }
    ~BareSqlite() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;
    bool usable() const { return upsert_ != nullptr; }

    void Commit(const std::vector<std::string>& keys, int round) {
        const std::string text = "value " + std::to_string(round);
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            sqlite3_bind_text(upsert_, 1, keys[k].c_str(), static_cast<int>(keys[k].size()), SQLITE_STATIC);
            switch (k % 3) {
            case 0:
                sqlite3_bind_int(upsert_, 2, round + static_cast<int>(k));
                break;
            case 1:
                sqlite3_bind_double(upsert_, 2, static_cast<double>(round) * 0.5);
                break;
            default:
                sqlite3_bind_text(upsert_, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
                break;
            }
            sqlite3_step(upsert_);
            sqlite3_reset(upsert_);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// Ints, floats and strings alike, every key changed before each timed save; the floor's commit of the same
// rows follows each save in the same iteration.
void SaveOfChangedKeys(benchmark::State& state) {
    Scratch ours;
    Scratch floor;
    auto opened = PreferenceStore::Open(ours.file());
    BareSqlite bare(floor.file());
    if (opened.store == nullptr || !bare.usable()) {
        state.SkipWithError("cannot open the files");
        return;
    }
    const std::vector<std::string> keys = Keys();
    std::vector<double> saves;
    std::vector<double> floors;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            switch (k % 3) {
            case 0:
                opened.store->SetInt(keys[k], round + static_cast<int>(k));
                break;
            case 1:
                opened.store->SetFloat(keys[k], static_cast<float>(round) * 0.5f);
                break;
            default:
                opened.store->SetString(keys[k], "value " + std::to_string(round));
                break;
            }
        }
        auto start = Clock::now();
        benchmark::DoNotOptimize(opened.store->Save());
        saves.push_back(MillisecondsSince(start));
        start = Clock::now();
        bare.Commit(keys, round);
        floors.push_back(MillisecondsSince(start));
        state.SetIterationTime(saves.back() / 1000.0);
    }
    Report(state, saves, "");
    Report(state, floors, "floor_");
    state.counters["median_over_floor"] = state.counters["median_ms"] / state.counters["floor_median_ms"];
}
BENCHMARK(SaveOfChangedKeys)->Iterations(kSaves)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
