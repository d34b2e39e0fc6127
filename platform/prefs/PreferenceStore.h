#pragma once

#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/PreferenceValue.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace tv::prefs {

// Named int, float and string preferences that survive restarts. Values live in memory; Save writes what
// changed since the last save to the file in one transaction. Safe to use from any thread.
class PreferenceStore {
public:
    struct OpenResult {
        std::shared_ptr<PreferenceStore> store; // null when the file cannot be used: see error
        std::string error;
    };

    // A store with no file: Save keeps nothing. For tests, and for an engine nobody gave a file.
    static std::shared_ptr<PreferenceStore> InMemory();
    // The store kept in file. A file that is not a readable store is moved aside and the store starts empty;
    // a file that cannot be created or written is an error the caller should show.
    static OpenResult Open(const std::filesystem::path& file);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or one holding another type, reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces whatever it held, of any type.
    void SetInt(std::string_view key, int value);
    // NaN and infinities are refused with an error in the log; the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change since the last save; false (with an error in the log) when the file refused it,
    // in which case the changes stay pending for the next save.
    bool Save();

    // Empty for an in-memory store.
    std::filesystem::path file() const;

private:
    // What one save writes, taken from the pending changes.
    struct Batch {
        bool clearFirst = false;
        std::vector<PreferenceFile::Change> changes;
    };

    PreferenceStore(std::unique_ptr<PreferenceFile> file, PreferenceValues values);
    template <class T> const T* find(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);
    void markChanged(std::string_view key);
    Batch takePending();
    void restorePending(const Batch& batch);

    // Held for a whole save, so saves reach the file in the order they took their batches.
    std::mutex saveMutex_;
    mutable std::mutex mutex_;
    std::unique_ptr<PreferenceFile> file_;
    PreferenceValues values_;
    // Keys set or deleted since the last save. After DeleteAll every key in memory is also here.
    std::set<std::string, std::less<>> changed_;
    bool clearedAll_ = false;
};

} // namespace tv::prefs
