#include "engine/storage/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/write_ahead_log.h"

namespace belay::inline engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
  if (const auto* number = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* number = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&cell)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, sqlite3_column_bytes(statement, column));
    }
    default: return {};
  }
}

std::string KeepAside(const std::filesystem::path& path, std::initializer_list<const char*> suffixes) {
  std::error_code ignored;
  std::string aside;
  const auto taken = [&] {
    return std::ranges::any_of(suffixes, [&](const char* suffix) { return std::filesystem::exists(aside + suffix); });
  };
  for (int number = 1; aside.empty() || taken(); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);
  for (const char* suffix : suffixes) {
    std::filesystem::rename(path.string() + suffix, aside + suffix, ignored);
    // A file may keep the modes of one that a user once copied in; what is kept aside is still the player's.
    MakePrivate(aside + suffix);
  }
  return aside + *suffixes.begin();
}

// Whether the file has a first byte that can be read: SQLite takes an empty file for a new database, and throws away
// the log beside it.
bool HoldsAny(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return file.get() != std::ifstream::traits_type::eof();
}

// What the log beside the file holds, once SQLite has opened it, is only what it replays: all that it would drop
// for damage is kept aside and logged first.
void SetAsideDamagedLog(const std::filesystem::path& path) {
  const std::filesystem::path log = path.string() + "-wal";
  const std::optional<std::string> bytes = ReadFile(log);
  if (!bytes || bytes->empty()) return;
  const WriteAheadLog contents(*bytes);
  if (!HoldsAny(path)) {
    const std::string aside = KeepAside(path, {"", "-wal", "-shm"});
    const std::string database = contents.Replay();
    const bool recovered = !database.empty() && WriteFile(path, database);
    Log::Error("[storage] {} is damaged: it was empty or missing beside its log, and both were kept as {}; {}",
               path.string(), aside, recovered ? "what the log holds was recovered" : "the log could not be replayed");
  } else if (bytes->size() >= 32 && !contents.HasSoundHeader()) {
    Log::Error("[storage] The log of {} is damaged and was kept as {}; its last changes are lost", path.string(),
               KeepAside(path, {"-wal", "-shm"}));
  } else if (contents.LosesCommits()) {
    const std::string aside = KeepAside(path, {"-wal", "-shm"});
    // A log cut after its last sound commit replays just as far, and leaves no damage to be found again.
    WriteFile(log, std::string_view(*bytes).substr(0, contents.ReplayedEnd()));
    Log::Error(
        "[storage] The log of {} is damaged from its frame {} on and was kept as {}; the changes from there "
        "on are lost",
        path.string(), contents.FirstRefusedFrame(), aside);
  }
}

}  // namespace

Database::Database(const std::filesystem::path& path, const char* schema) : _path(path), _schema(schema) {
  SetAsideDamagedLog(path);
  try {
    Open(/*exclusive=*/false);
  } catch (const DatabaseError& error) {
    if (error.isDamage) {
      Log::Error("[storage] {} is damaged ({}) and was kept as {}", path.string(), error.what(),
                 KeepAside(path, {"", "-wal", "-shm"}));
    }
    // A full disk has no room for the shared-memory file, which an exclusive connection does without.
    Open(/*exclusive=*/!error.isDamage);
  }
}

Database::~Database() { sqlite3_close(_connection); }

void Database::Open(bool exclusive) {
  _exclusive = exclusive;
  try {
    Check(sqlite3_open(_path.c_str(), &_connection));
    if (exclusive) Run("PRAGMA locking_mode = EXCLUSIVE");
    if (Run("PRAGMA quick_check(1)") != std::vector<Row>(1, Row{"ok"})) throw DatabaseError("it fails its check", true);
    Run("PRAGMA journal_mode = WAL");
    // A commit then survives a kill without waiting for the disk; a power cut can lose the last ones, but only whole.
    Run("PRAGMA synchronous = NORMAL");
    Run(_schema);
  } catch (const DatabaseError&) {
    Close();
    throw;
  }
}

void Database::Close() {
  if (!_connection) return;
  // Closing must not fold the log into a damaged file.
  sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(std::exchange(_connection, nullptr));
}

void Database::MakeWritable() {
  // When a file cannot be opened for writing, SQLite quietly opens it for reading alone: the database, or its log.
  if (_connection && !_refusedWrite && sqlite3_db_readonly(_connection, "main") != 1) return;
  _refusedWrite = false;
  Close();
  Open(_exclusive);
  if (sqlite3_db_readonly(_connection, "main") == 1) Renew();
}

void Database::Renew() {
  // A file that still takes no writes, though opened again, is damaged: its header may ask for a newer writer. A
  // copy that SQLite makes from what it reads has a sound one, if the disk has room for it.
  const std::string copy = _path.string() + ".copy";
  std::error_code ignored;
  std::filesystem::remove(copy, ignored);
  try {
    Run("VACUUM INTO ?", {copy});
  } catch (const DatabaseError&) {
    Close();
    std::filesystem::remove(copy, ignored);
    throw DatabaseError("the file opens only for reading", false);
  }
  Close();
  const std::string aside = KeepAside(_path, {"", "-wal", "-shm"});
  std::filesystem::rename(copy, _path, ignored);
  Log::Error("[storage] {} is damaged: it opens only for reading, and was kept as {}; a new file holds what it held",
             _path.string(), aside);
  Open(_exclusive);
  if (sqlite3_db_readonly(_connection, "main") == 1) {
    Close();
    throw DatabaseError("the file opens only for reading", false);
  }
}

void Database::Checkpoint() {
  if (!_connection) Open(_exclusive);
  Check(sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* text, std::initializer_list<Cell> parameters) {
  if (!_connection) Open(_exclusive);
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection, text, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  for (const Cell& parameter : parameters) Check(Bind(statement, ++index, parameter));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) row.push_back(ReadCell(statement, column));
  }
  Check(result);
  return rows;
}

void Database::RollBack() {
  if (_connection) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  if ((result & 0xff) == SQLITE_READONLY) _refusedWrite = true;
  // The statements are fixed, so a plain SQL error means that the file's header or tables are not what was written.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(_connection), isDamage);
}

}  // namespace belay::inline engine
