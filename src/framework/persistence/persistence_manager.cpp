/*
 * Maps typed items straight onto the key-value store, with no cache in between. Bools are kept as
 * the ints 1 and 0, records as JSON in string values. The plain getters hand the item's default to
 * the store as the fallback, while Find and GetRecordText also ask whether the key exists, to tell
 * a missing value from a damaged one.
 */
#include "framework/persistence/persistence_manager.h"

#include <set>

#include "engine/platform/application.h"
#include "engine/storage/preferences.h"

namespace belay::inline framework {

int PersistenceManager::Get(const PersistedItem<int>& item) { return Preferences::GetInt(item.Key, item.DefaultValue); }

int64_t PersistenceManager::Get(const PersistedItem<int64_t>& item) {
  return Preferences::GetInt64(item.Key, item.DefaultValue);
}

// Only a stored 1 reads as true. A stored 2 gives false even where the default is true, whereas
// Find logs it and returns nothing.
bool PersistenceManager::Get(const PersistedItem<bool>& item) {
  return Preferences::GetInt(item.Key, item.DefaultValue ? 1 : 0) == 1;
}

float PersistenceManager::Get(const PersistedItem<float>& item) {
  return Preferences::GetFloat(item.Key, item.DefaultValue);
}

std::string PersistenceManager::Get(const PersistedItem<std::string>& item) {
  return Preferences::GetString(item.Key, item.DefaultValue);
}

std::optional<bool> PersistenceManager::Find(const PersistedItem<bool>& item) {
  if (!Preferences::HasKey(item.Key)) return std::nullopt;
  // The store itself logs a value of another kind, which reads as the fallback.
  constexpr int64_t kNoNumber = -1;
  // Read as 64 bits so that a large number is judged whole: 0 and 1 pass, a 7 is logged and gives
  // nothing.
  const int64_t stored = Preferences::GetInt64(item.Key, kNoNumber);
  if (stored == 0 || stored == 1) return stored == 1;
  if (stored != kNoNumber) Log::Error("[persistence] The saved {} is {}, which is no bool", item.Key, stored);
  return std::nullopt;
}

void PersistenceManager::Set(const PersistedItem<int>& item, int value) { Preferences::SetInt(item.Key, value); }

void PersistenceManager::Set(const PersistedItem<int64_t>& item, int64_t value) {
  Preferences::SetInt64(item.Key, value);
}

void PersistenceManager::Set(const PersistedItem<bool>& item, bool value) {
  Preferences::SetInt(item.Key, value ? 1 : 0);
}

void PersistenceManager::Set(const PersistedItem<float>& item, float value) { Preferences::SetFloat(item.Key, value); }

void PersistenceManager::Set(const PersistedItem<std::string>& item, std::string_view value) {
  Preferences::SetString(item.Key, std::string(value));
}

bool PersistenceManager::GetFortuneWheelTutorialShown() {
  return Preferences::GetInt("FortuneWheelTutorialShown") == 1;
}

void PersistenceManager::ResetAllData() {
  // Deleted at once too, so reads before the game has quit find the defaults unless something is
  // written again.
  Preferences::DeleteAll();
  // Again at the very end: the rest of this frame and the pause handlers still write.
  Application::OnQuit.Subscribe(kForever, Preferences::DeleteAll);
  // Comes last, because the handler above has to be subscribed before the quit is under way.
  Application::Quit();
}

std::string PersistenceManager::GetRecordText(const PersistedItem<std::string>& item) {
  std::string text = Get(item);
  // Empty text alone proves no damage, since a missing key with an empty default reads the same;
  // the key must exist as well.
  if (text.empty() && Preferences::HasKey(item.Key)) ReportMalformed(item.Key, JsonError("it is empty"));
  return text;
}

void PersistenceManager::ReportMalformed(std::string_view key, const JsonError& error) {
  // Once per key: some records are read in every frame.
  static std::set<std::string> reported;
  // The insertion succeeds only for a key not yet in the set, so a later report on the same key is
  // dropped even if its error differs.
  if (reported.emplace(key).second) {
    Log::Error("[persistence] The saved {} is malformed, and reads as new: {}", key, error.what());
  }
}

}  // namespace belay::inline framework
