// Cost of one preference save: 200 changed keys committed to a file-backed store.
#include "platform/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using tv::prefs::PreferenceStore;

constexpr int kChangedKeys = 200;

std::filesystem::path MakeScratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tv-prefs-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Ints, floats and strings alike, every key changed before each timed save.
void SaveOfChangedKeys(benchmark::State& state) {
    const std::filesystem::path scratch = MakeScratch();
    auto opened = PreferenceStore::Open(scratch / "prefs.sqlite3");
    if (opened.store == nullptr) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    std::vector<std::string> keys;
    for (int k = 0; k < kChangedKeys; ++k) {
        keys.push_back("key" + std::to_string(k));
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int k = 0; k < kChangedKeys; ++k) {
            switch (k % 3) {
            case 0:
                opened.store->SetInt(keys[static_cast<std::size_t>(k)], round + k);
                break;
            case 1:
                opened.store->SetFloat(keys[static_cast<std::size_t>(k)], static_cast<float>(round) * 0.5f);
                break;
            default:
                opened.store->SetString(keys[static_cast<std::size_t>(k)], "value " + std::to_string(round));
                break;
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(opened.store->Save());
    }
    state.counters["keys"] = kChangedKeys;
    opened.store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}
BENCHMARK(SaveOfChangedKeys)->Unit(benchmark::kMillisecond);

} // namespace
