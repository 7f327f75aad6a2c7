/*
 * Holds the one store of the process behind a mutex and forwards each call to it, creating it from
 * the default file on first need. The mutex here guards only which store is current; the values
 * have the store's own lock. Open and Close destroy the current store, so a reference from Store
 * must not be kept or in use across them.
 */
#include "engine/platform/preferences.h"

#include <memory>
#include <mutex>

#include "engine/platform/paths.h"

namespace engine {
namespace {

struct Shared {
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
};

// A local static is built on first call, so preferences also work when used during the start-up of
// other static objects.
Shared& State() {
    static Shared shared;
    return shared;
}

}  // namespace

std::filesystem::path Preferences::DefaultFile() {
    return Paths::PersistentDataPath() / "prefs.json";
}

PreferenceStore& Preferences::Store() {
    Shared& shared = State();
    std::lock_guard lock(shared.mutex);
    if (!shared.store) {
        shared.store = std::make_unique<PreferenceStore>(DefaultFile());
    }
    return *shared.store;
}

void Preferences::Open(const std::filesystem::path& file) {
    // Loads the file before taking the lock, so other threads are not held up by disk reads; the
    // swap itself is short.
    auto store = std::make_unique<PreferenceStore>(file);
    Shared& shared = State();
    std::lock_guard lock(shared.mutex);
    shared.store = std::move(store);
}

bool Preferences::SaveIfOpen() {
    PreferenceStore* store = nullptr;
    {
        // The lock covers only fetching the pointer, and the file write runs after it is released.
        Shared& shared = State();
        std::lock_guard lock(shared.mutex);
        store = shared.store.get();
    }
    return store == nullptr || store->Save();
}

void Preferences::Close() {
    Shared& shared = State();
    std::lock_guard lock(shared.mutex);
    shared.store.reset();
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
    Store().DeleteAll();
}
bool Preferences::Save() {
    return Store().Save();
}

}  // namespace engine
