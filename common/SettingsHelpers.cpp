/*
 * Reads and changes integer counters in the shared settings store; both changes pass through one
 * read-add-write helper that flushes the store after each call.
 */
#include "common/SettingsHelpers.h"

#include "engine/io/SettingsStore.h"

namespace {

void addToItem(const std::string& key, int delta) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setInt(key, store.getInt(key) + delta);
    store.flush();
}

}  // namespace

void IncrementItem(const std::string& key) {
    addToItem(key, 1);
}

void DecrementItem(const std::string& key) {
    addToItem(key, -1);
}

int GetValueForKey(const std::string& key) {
    return engine::SettingsStore::instance().getInt(key);
}
