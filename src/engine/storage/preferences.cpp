/*
 * Holds preferences in a map in memory and copies the changes to a `PreferenceFile`. `Set` and
 * `DeleteKey` change the map at once and note the key in `pending`; a step in the commit phase of
 * the frame calls `Commit`, which writes those keys and clears them only on success. `Open` merges
 * the file beneath what is already set, and `Close` makes the last commit and empties the store.
 */
#include "engine/storage/preferences.hpp"

#include <fmt/core.h>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/scene/frame.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/preference_file.hpp"

namespace engine::Preferences {
namespace {

// Holds back only the frame step; a direct call of `Commit` tries at once.
constexpr double kRetrySeconds = 2;

struct Store {
    PreferenceFile::Values values;
    PreferenceFile::Keys pending;
    std::optional<PreferenceFile> file;
    std::string path;
    /// When a commit last failed, until one succeeds.
    std::optional<double> failedAt;
};

Store& TheStore() { return Immortal<Store>(); }

const bool kFresh = FreshStart::Add([] { TheStore() = {}; });

template <class T>
const T* FindAs(std::string_view key) {
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    // `get_if` gives null for another type, so an int read as a float falls back.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Load(const std::string& path) {
    Store& store = TheStore();
    PreferenceFile file(path);
    // `merge` keeps keys that are present: a 5 set before opening wins over a stored 3, and being
    // pending it is written by the next good commit.
    store.values.merge(file.ReadAll());
    store.file = std::move(file);
    store.path = path;
}

// The failed `Load` has closed the file by now. The write-ahead log may hold commits that the main
// file lacks, so it goes along under the matching name; the `-shm` index can be rebuilt from it.
void SetAside(const std::string& path) {
    const std::string aside = path + ".corrupt";
    RenameFile(path, aside);
    if (FileExists(path + "-wal")) RenameFile(path + "-wal", aside + "-wal");
    RemoveFile(path + "-shm");
}

void LoadOrStartFresh(const std::string& path) {
    try {
        Load(path);
    } catch (const PreferenceFile::Corrupt& error) {
        Log::Error(
            fmt::format("{0} is corrupt ({1}); keeping it as {0}.corrupt and starting fresh", path, error.what()));
        SetAside(path);
        Load(path);
    }
}

void CommitStep() {
    const auto failedAt = TheStore().failedAt;
    // After a failure at 10.0 the next try comes at 12.0 or later.
    if (!failedAt || WallClock::SinceStartup() >= *failedAt + kRetrySeconds) Commit();
}

const bool kRegistered = Frame::AddSystem(Phase::Commit, CommitStep);

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const auto* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::optional<PreferenceValue> Find(std::string_view key) {
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Set(std::string_view key, PreferenceValue value) {
    // An equal value costs no write. The type counts too: float 1 replaces int 1.
    if (Find(key) == value) return;
    TheStore().values.insert_or_assign(std::string(key), std::move(value));
    TheStore().pending.emplace(key);
}

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

void DeleteKey(std::string_view key) {
    // A pending key without a value tells `Write` to delete the row.
    if (TheStore().values.erase(std::string(key))) TheStore().pending.emplace(key);
}

void DeleteAll() {
    // `Keys` gives a copy, since deleting would upset a walk over the map itself.
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().values) keys.push_back(key);
    return keys;
}

void Open(const std::string& path) {
    try {
        LoadOrStartFresh(path);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", path, error.what()));
    }
}

bool Commit() {
    Store& store = TheStore();
    // Without a file the keys stay pending, and a commit after `Open` stores them.
    if (!store.file || store.pending.empty()) return true;
    try {
        store.file->Write(store.values, store.pending);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Cannot store {} changed preferences: {}", store.pending.size(), error.what()));
        // Read before `failedAt` is set, so a run of failures raises the signal once, even if a
        // listener calls `Commit`.
        const bool firstFailure = !store.failedAt;
        store.failedAt = WallClock::SinceStartup();
        if (firstFailure) CommitFailed()();
        return false;
    }
    if (store.failedAt) Log::Info("The changed preferences are stored now");
    store.failedAt.reset();
    store.pending.clear();
    return true;
}

Signal<>& CommitFailed() { return Immortal<Signal<>>(); }

bool Close(const std::function<bool(const std::string& problem)>& tryAgain) {
    bool stored = Commit();
    while (!stored) {
        const std::string problem = fmt::format(
            "Your latest progress can't be saved in {}.\nFree some disk space and try again, or it will be lost.",
            FolderOf(TheStore().path));
        fmt::print(stderr, "tempotide: {}\n", problem);
        // Without `tryAgain` there is a single try, so this cannot loop forever.
        if (!tryAgain || !tryAgain(problem)) break;
        stored = Commit();
    }
    // Counted before the store is emptied below.
    if (const size_t lost = TheStore().pending.size(); !stored)
        fmt::print(stderr, "tempotide: closed without saving {} change{}\n", lost, lost == 1 ? "" : "s");
    TheStore() = {};
    return stored;
}

}  // namespace engine::Preferences
