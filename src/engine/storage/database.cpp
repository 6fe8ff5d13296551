#include "engine/storage/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/core/log.h"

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
  for (const char* suffix : suffixes) std::filesystem::rename(path.string() + suffix, aside + suffix, ignored);
  return aside + *suffixes.begin();
}

uint32_t BigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// Whether SQLite would take the log's header, whose checksum covers its first 24 bytes. One that it refuses is read
// as no log at all, which would quietly take back every commit in it.
bool HasSoundHeader(const std::string& log) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(log.data());
  const uint32_t magic = BigEndian(bytes), pageSize = BigEndian(bytes + 8);
  if ((magic & ~1u) != 0x377f0682 || BigEndian(bytes + 4) != 3007000) return false;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
  const bool bigEndian = magic & 1;
  const auto word = [&](int at) {
    const unsigned char* w = bytes + at;
    return bigEndian ? BigEndian(w) : uint32_t{w[3]} << 24 | uint32_t{w[2]} << 16 | uint32_t{w[1]} << 8 | w[0];
  };
  uint32_t first = 0, second = 0;
  for (int at = 0; at < 24; at += 8) {
    first += word(at) + second;
    second += word(at + 4) + first;
  }
  return first == BigEndian(bytes + 24) && second == BigEndian(bytes + 28);
}

void SetAsideDamagedLog(const std::filesystem::path& path) {
  const std::filesystem::path log = path.string() + "-wal";
  std::error_code ignored;
  if (std::filesystem::file_size(log, ignored) < 32) return;
  std::ifstream file(log, std::ios::binary);
  std::string header(32, '\0');
  if (!file.read(header.data(), 32) || HasSoundHeader(header)) return;
  Log::Error("[storage] The log of {} is damaged and was kept as {}; its last changes are lost", path.string(),
             KeepAside(path, {"-wal", "-shm"}));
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
