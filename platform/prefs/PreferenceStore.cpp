/*
 * Keeps the preferences in a map and, beside it, the set of keys touched since the last save. The
 * setters go through one path that updates the map and marks the key under mutex_. Save turns the
 * marks into a batch of current values and commits it while holding only saveMutex_, so reads and
 * writes go on during disk work; a failed commit puts the marks back. Where both locks are needed,
 * saveMutex_ is taken first.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/engine/Debug.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace tv::prefs {

std::shared_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::shared_ptr<PreferenceStore>(new PreferenceStore(nullptr, {}));
}

PreferenceStore::OpenResult PreferenceStore::Open(const std::filesystem::path& file) {
    PreferenceFile::OpenResult opened = PreferenceFile::Open(file);
    if (!opened.file) {
        return {nullptr, std::move(opened.error)};
    }
    return {std::shared_ptr<PreferenceStore>(
                new PreferenceStore(std::move(opened.file), std::move(opened.values))),
            {}};
}

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceFile> file, PreferenceValues values)
    : file_(std::move(file)), values_(std::move(values)) {}

// The pointer leads into values_, so the caller must hold mutex_ until it has copied the value.
// get_if gives null for another type: a key holding the int 3 reads through GetFloat as the
// default.
template <class T> const T* PreferenceStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const int* value = find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const float* value = find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const std::string* value = find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    set(key, PreferenceValue(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL, so it could never come back; and a NaN coin total or volume spreads.
    if (!std::isfinite(value)) {
        core::Debug::LogError(fmt::format("Preferences: refused to set \"{}\" to {}; it keeps its value", key,
                                          static_cast<double>(value)));
        return;
    }
    set(key, PreferenceValue(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    set(key, PreferenceValue(std::in_place_type<std::string>, value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    // A key that is not in memory leaves no mark, so deleting it causes no write.
    if (found != values_.end()) {
        values_.erase(found);
        markChanged(key);
    }
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // Earlier marks can go because the clear wipes their rows anyway. Setting "a", calling
    // DeleteAll and then setting "b" saves as a clear followed by "b" alone.
    changed_.clear();
    clearedAll_ = true;
}

bool PreferenceStore::Save() {
    std::lock_guard saveLock(saveMutex_);
    // Taken before the file check, so an in-memory store also drops its marks here instead of
    // piling them up.
    Batch batch = takePending();
    if (file_ == nullptr || (!batch.clearFirst && batch.changes.empty())) {
        return true;
    }
    std::string error;
    if (file_->Commit(batch.clearFirst, batch.changes, error)) {
        return true;
    }
    restorePending(batch);
    core::Debug::LogError(fmt::format("Preferences: saving to {} failed ({}); the changes stay pending",
                                      file_->path().string(), error));
    return false;
}

std::filesystem::path PreferenceStore::file() const {
    return file_ != nullptr ? file_->path() : std::filesystem::path();
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    markChanged(key);
}

void PreferenceStore::markChanged(std::string_view key) {
    // Looking up by string_view first avoids building a string for a key that is already marked.
    if (changed_.find(key) == changed_.end()) {
        changed_.emplace(key);
    }
}

PreferenceStore::Batch PreferenceStore::takePending() {
    std::lock_guard lock(mutex_);
    Batch batch;
    // The flag is read and reset under the same lock as the marks, so a DeleteAll that comes later
    // belongs wholly to the next save.
    batch.clearFirst = std::exchange(clearedAll_, false);
    batch.changes.reserve(changed_.size());
    for (const std::string& key : changed_) {
        const auto found = values_.find(key);
        // A marked key missing from the map was deleted and goes out without a value. Three sets
        // of one key make a single change carrying the last value.
        batch.changes.push_back({key, found != values_.end() ? std::optional(found->second) : std::nullopt});
    }
    changed_.clear();
    return batch;
}

void PreferenceStore::restorePending(const Batch& batch) {
    // Re-marking a key only means "write what memory holds now", so it is right even when other threads
    // changed the key again while the failed commit ran.
    std::lock_guard lock(mutex_);
    // Or-ing keeps a DeleteAll made while the commit ran. A key that it removed is marked again
    // below and goes out as a harmless delete after the clear.
    clearedAll_ = clearedAll_ || batch.clearFirst;
    for (const PreferenceFile::Change& change : batch.changes) {
        markChanged(change.key);
    }
}

} // namespace tv::prefs
