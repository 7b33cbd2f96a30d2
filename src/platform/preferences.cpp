/*
 * Answers reads from a map in memory and notes which keys have changed, so that a commit hands
 * only those to the database file. A key stays noted until a write succeeds, which is how a
 * refused commit is tried again by the next one. Once writing is stopped, the map goes on working
 * while commits and checkpoints report success without touching the file.
 */
#include "platform/preferences.h"

#include "platform/log.h"
#include "platform/preference_file.h"

namespace qv {

struct Preferences::Store {
  explicit Store(const std::string& folder) : file(folder, values) {}

  template <class T>
  const T* Find(std::string_view key) const {
    const auto entry = values.find(key);
    // A value of another type gives null as well, so a getter falls back for it just as for a
    // missing key.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  }

  template <class T>
  void Set(std::string_view key, auto value) {
    // Only the same type and value counts as no change: setting the int 1 over the float 1
    // replaces it. A NaN never equals itself, so setting it always marks the key.
    if (const T* old = Find<T>(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), T(value));
    changed.emplace(key);
  }

  PreferenceMap values;
  PreferenceKeys changed;
  // Declared after the values, because its constructor fills them.
  PreferenceFile file;
  bool writes = true;
};

Preferences::Preferences(const std::string& folder) : store_(std::make_unique<Store>(folder)) {}

Preferences::~Preferences() {
  // The last try for changes that earlier commits could not write.
  if (!Commit()) LogError("The latest progress could not be saved: the disk refuses it.");
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = store_->Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = store_->Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = store_->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return store_->values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { store_->Set<int>(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { store_->Set<float>(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  store_->Set<std::string>(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto entry = store_->values.find(key);
  if (entry == store_->values.end()) return;
  // The key is noted though its value goes: Write deletes the row of a noted key that the map
  // lacks.
  store_->changed.emplace(key);
  store_->values.erase(entry);
}

void Preferences::DeleteAll() {
  // Adds to the noted keys rather than replacing them, so deletions still waiting for a commit are
  // kept.
  for (const auto& [key, value] : store_->values) store_->changed.insert(key);
  store_->values.clear();
}

bool Preferences::Commit() {
  if (store_->changed.empty() || !store_->writes) return true;
  if (!store_->file.Write(store_->values, store_->changed)) return false;
  // Reached only after a successful write; clearing earlier would lose the changes on a refusal.
  store_->changed.clear();
  return true;
}

bool Preferences::Checkpoint() {
  if (!store_->writes) return true;
  return Commit() && store_->file.Checkpoint();
}

void Preferences::StopWriting() { store_->writes = false; }

const std::string& Preferences::setAsideFile() const { return store_->file.setAsideFile(); }

}  // namespace qv
