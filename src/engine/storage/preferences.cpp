#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/fault_report.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/storage/database.h"
#include "engine/storage/repair.h"

namespace belay::inline engine {
namespace {

using Cell = Database::Cell;

constexpr const char* kFileName = "preferences.db";
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr int kFramesBetweenRetries = kFramesPerSecond;

struct Store {
  std::map<std::string, Cell, std::less<>> values;
  std::set<std::string> changed;
  // Committed, but only to the log, which a power cut can take back.
  std::set<std::string> undurable;
  bool wantsCheckpoint = false;
  std::filesystem::path folder;
  // Null until the file opens; each commit tries again.
  std::unique_ptr<Database> database;
  // The save could not be read at launch, and this run, which began without it, must not write over it: it is read
  // again at the next.
  bool holdsWhatWasNotRead = false;
  FaultReport report{"[storage] Progress is being saved"};
};

Store& State() {
  static Store store;
  return store;
}

template <class T>
const T* Find(std::string_view key) {
  const auto entry = State().values.find(key);
  return entry != State().values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

// As Find, for a reader that expects that type: a stored value of another kind is damage, reported once per key.
template <class T>
const T* FindExpected(std::string_view key, std::string_view expected) {
  const auto entry = State().values.find(key);
  if (entry == State().values.end()) return nullptr;
  const T* value = std::get_if<T>(&entry->second);
  static std::set<std::string, std::less<>> reported;
  if (!value && reported.emplace(key).second) {
    constexpr const char* kKinds[] = {"nothing", "a whole number", "a fraction", "text"};
    Log::Error("[storage] The saved {} holds {} where {} belongs, and reads as its default", key,
               kKinds[entry->second.index()], expected);
  }
  return value;
}

void Put(std::string_view key, Cell value) {
  Cell& stored = State().values[std::string(key)];
  if (stored == value) return;
  stored = std::move(value);
  State().changed.emplace(key);
}

// The lock is held until the process ends, however it ends.
bool IsTakenByAnotherCopy(const std::filesystem::path& folder) {
  const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  return file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void Load(Database& database) {
  for (Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
    if (const auto* key = std::get_if<std::string>(&row[0])) State().values.emplace(*key, std::move(row[1]));
  }
}

// SQLite cannot read a write-ahead log in a folder that takes no writes, nor repair a save on a full disk: a copy
// elsewhere can. True when it read the save, or found none.
bool LoadFromCopy(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  // With a renewed file that a kill left ready, which holds what the old one and its log did.
  const std::string renewed = Renewed(kFileName).string();
  for (const std::string& name : {std::string(kFileName), std::string(kFileName) + "-wal", renewed}) {
    std::error_code error;
    const bool exists = std::filesystem::exists(folder / name, error);
    if (error) return false;
    if (!exists) continue;
    std::optional<std::string> bytes = ReadFile(folder / name);
    if (!bytes) return false;
    files.emplace(name, std::move(*bytes));
  }
  // A new install's file, which a full disk left empty, holds nothing to load.
  if (std::ranges::all_of(files, [](const auto& file) { return file.second.empty(); })) return true;
  std::string scratch = std::filesystem::temp_directory_path() / "preferences-XXXXXX";
  if (!mkdtemp(scratch.data())) return false;
  bool loaded = false;
  try {
    const std::filesystem::path copy = scratch;
    if (std::ranges::all_of(files, [&](const auto& file) { return WriteFile(copy / file.first, file.second); })) {
      Database database(copy / kFileName, kSchema, /*reportsDamage=*/false);
      Load(database);
      loaded = true;
    }
  } catch (const DatabaseError&) {
    // The copy has the save's own trouble, which is reported already.
  }
  std::filesystem::remove_all(scratch);
  return loaded;
}

void WriteChanges(Store& store) {
  store.database->MakeWritable();
  store.database->Run("BEGIN IMMEDIATE");
  for (const std::string& key : store.changed) {
    if (const auto entry = store.values.find(key); entry != store.values.end()) {
      store.database->Run("REPLACE INTO preferences VALUES (?, ?)", {key, entry->second});
    } else {
      store.database->Run("DELETE FROM preferences WHERE key = ?", {key});
    }
  }
  store.database->Run("COMMIT");
}

// What cannot be written stays marked, and goes with the first commit that succeeds.
void Commit() {
  Store& store = State();
  const bool waitsToRetry =
      store.report.IsFailing() && !Application::IsPaused() && Time::FrameCount() % kFramesBetweenRetries != 0;
  if ((store.changed.empty() && !store.wantsCheckpoint) || waitsToRetry || store.holdsWhatWasNotRead) return;
  try {
    // A file that did not open at launch holds nothing of this run, which is all in `changed`.
    if (!store.database) store.database = std::make_unique<Database>(store.folder / kFileName, kSchema);
    if (!store.changed.empty()) {
      WriteChanges(store);
      store.undurable.merge(store.changed);
      store.changed.clear();
    }
    if (store.wantsCheckpoint) {
      store.database->Checkpoint();
      store.undurable.clear();
      store.wantsCheckpoint = false;
    }
    store.report.Succeeded();
  } catch (const DatabaseError& error) {
    store.report.Failed("[storage] Progress cannot be saved: {}", error.what());
    if (store.database) store.database->RollBack();
  }
}

}  // namespace

bool Preferences::Open(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (IsTakenByAnotherCopy(folder)) {
    Log::Error("[storage] Another copy of the game is running on {}", folder.string());
    return false;
  }

  State().folder = folder;
  try {
    auto database = std::make_unique<Database>(folder / kFileName, kSchema);
    Load(*database);
    State().database = std::move(database);
  } catch (const DatabaseError& error) {
    State().report.Failed("[storage] Progress cannot be saved in {}: {}", folder.string(), error.what());
    State().holdsWhatWasNotRead = !LoadFromCopy(folder);
  }
  Application::OnSettled.Subscribe(kForever, Commit);
  // A game in the background may be ended, or its device turned off, without a word.
  Application::OnPause.Subscribe(kForever, [](bool paused) {
    if (paused) SaveDurably();
  });
  return true;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const auto* value = FindExpected<int64_t>(key, "a whole number");
  if (value && !std::in_range<int>(*value)) {
    Log::Error("[storage] The saved {} is {}, beyond a 32-bit number, and reads as its default", key, *value);
    return fallback;
  }
  return value ? static_cast<int>(*value) : fallback;
}

int64_t Preferences::GetInt64(std::string_view key, int64_t fallback) {
  const auto* value = FindExpected<int64_t>(key, "a whole number");
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  // A whole number is a fine fraction: SQLite stores 2.0 as one.
  if (const auto* whole = Find<int64_t>(key)) return static_cast<float>(*whole);
  const auto* value = FindExpected<double>(key, "a number");
  return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = FindExpected<std::string>(key, "text");
  return value ? *value : std::string(fallback);
}

Value Preferences::GetValue(std::string_view key) {
  if (const auto* whole = Find<int64_t>(key)) {
    return std::in_range<int>(*whole) ? Value(static_cast<int>(*whole)) : Value(*whole);
  }
  if (Find<double>(key)) return GetFloat(key);
  return Find<std::string>(key) ? Value(GetString(key)) : Value();
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, int64_t{value}); }
void Preferences::SetInt64(std::string_view key, int64_t value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, double{value}); }
void Preferences::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

bool Preferences::HasKey(std::string_view key) { return State().values.contains(key); }

bool Preferences::IsSaved(std::string_view key) {
  return State().database && !State().changed.contains(std::string(key));
}

bool Preferences::IsDurable(std::string_view key) {
  return IsSaved(key) && !State().undurable.contains(std::string(key));
}

void Preferences::SaveDurably() { State().wantsCheckpoint = true; }

void Preferences::DeleteKey(std::string_view key) {
  if (State().values.erase(std::string(key)) > 0) State().changed.emplace(key);
}

void Preferences::DeleteAll() {
  for (const auto& entry : std::exchange(State().values, {})) State().changed.insert(entry.first);
}

}  // namespace belay::inline engine
