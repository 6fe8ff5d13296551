#include "engine/storage/database.h"

#include <sqlite3.h>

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

std::string KeepAside(const std::filesystem::path& path) {
  std::error_code ignored;
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, ignored); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::rename(path.string() + suffix, aside + suffix, ignored);
  return aside;
}

}  // namespace

Database::Database(const std::filesystem::path& path, const char* schema) {
  try {
    Open(path, schema, /*exclusive=*/false);
  } catch (const DatabaseError& error) {
    if (error.isDamage) {
      Log::Error("[storage] {} is damaged ({}) and was kept as {}", path.string(), error.what(), KeepAside(path));
    }
    // A full disk has no room for the shared-memory file, which an exclusive connection does without.
    Open(path, schema, /*exclusive=*/!error.isDamage);
  }
}

Database::~Database() { sqlite3_close(_connection); }

void Database::Open(const std::filesystem::path& path, const char* schema, bool exclusive) {
  try {
    Check(sqlite3_open(path.c_str(), &_connection));
    if (exclusive) Run("PRAGMA locking_mode = EXCLUSIVE");
    if (Run("PRAGMA quick_check(1)") != std::vector<Row>(1, Row{"ok"})) throw DatabaseError("it fails its check", true);
    Run("PRAGMA journal_mode = WAL");
    // A commit then survives a kill without waiting for the disk; a power cut can lose the last ones, but only whole.
    Run("PRAGMA synchronous = NORMAL");
    Run(schema);
  } catch (const DatabaseError&) {
    // Closing must not fold the log into a damaged file.
    sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(std::exchange(_connection, nullptr));
    throw;
  }
}

std::vector<Database::Row> Database::Run(const char* text, std::initializer_list<Cell> parameters) {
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

void Database::RollBack() { sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain SQL error means that the file's header or tables are not what was written.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(_connection), isDamage);
}

}  // namespace belay::inline engine
