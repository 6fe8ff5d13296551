/*
 * Runs statements on an SQLite file and replaces the file when it is damaged or takes no writes.
 * Check turns result codes into exceptions that say whether the file is damaged; the constructor
 * answers damage with Renew, and MakeWritable does so when reopening does not help. Renew copies
 * the readable rows into a draft, which becomes the new file while the old one is kept. A closed
 * connection is opened again by the next call that needs it, in the mode last used.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/repair.h"

namespace belay::inline engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
  if (const auto* number = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* number = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&cell)) {
    // SQLITE_STATIC makes no copy, so the cell must outlive the statement's run; the parameters of
    // Run do.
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
      // The length is asked for after the text, as SQLite advises, and keeps zero bytes inside the
      // text.
      return std::string(text, sqlite3_column_bytes(statement, column));
    }
    // A blob comes back as the same default cell as a null.
    default: return {};
  }
}

[[noreturn]] void Fail(std::string message) { throw DatabaseError(std::move(message), false); }

// Closing must not fold the log into a damaged file.
void CloseUnfolded(sqlite3* connection) {
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(connection);
}

using Connection = std::unique_ptr<sqlite3, decltype([](sqlite3* connection) { CloseUnfolded(connection); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;

Connection Connect(const std::filesystem::path& path, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
  // SQLite may hand over a connection even when opening fails, so it is owned before the result is
  // looked at.
  Connection owned(connection);
  if (result != SQLITE_OK) return nullptr;
  return owned;
}

Statement Prepare(sqlite3* connection, const std::string& text) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, text.c_str(), -1, &statement, nullptr);
  // Null when the text does not compile; CopyRows takes that as a table the old file cannot give.
  return Statement(statement);
}

std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  // Doubling the quotes keeps a name in one piece: a"b becomes "a""b".
  for (const char each : name) quoted += each == '"' ? std::string("\"\"") : std::string(1, each);
  return quoted + "\"";
}

// Row by row, each table of the schema that reads in the old file, up to the first row that does not. The count of
// rows carried over.
int CopyRows(sqlite3* from, sqlite3* to) {
  int copied = 0;
  const Statement tables = Prepare(to, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  std::vector<std::string> names;
  while (sqlite3_step(tables.get()) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0)));
  }
  for (const std::string& name : names) {
    const Statement read = Prepare(from, "SELECT * FROM " + Quoted(name));
    const Statement shape = Prepare(to, "SELECT * FROM " + Quoted(name));
    const int columns = sqlite3_column_count(shape.get());
    // A table whose column count has changed is left out, since its rows would not fit the insert.
    if (!read || sqlite3_column_count(read.get()) != columns) continue;
    // OR IGNORE passes over a row that breaks a uniqueness rule, so one such row does not end the
    // copy.
    std::string insert = "INSERT OR IGNORE INTO " + Quoted(name) + " VALUES (?";
    for (int column = 1; column < columns; ++column) insert += ", ?";
    const Statement write = Prepare(to, insert + ")");
    while (sqlite3_step(read.get()) == SQLITE_ROW) {
      for (int column = 0; column < columns; ++column) {
        sqlite3_bind_value(write.get(), column + 1, sqlite3_column_value(read.get(), column));
      }
      // A failed read merely ends its table, but a failed write ends the whole renewal; otherwise
      // a full disk would pass for a finished copy.
      if (sqlite3_step(write.get()) != SQLITE_DONE) {
        throw DatabaseError(fmt::format("its copy could not be written: {}", sqlite3_errmsg(to)), false);
      }
      // SQLite refuses new bindings on a statement that has been stepped and not reset.
      sqlite3_reset(write.get());
      ++copied;
    }
  }
  return copied;
}

}  // namespace

// Tries a shared connection, then an exclusive one if the trouble is not damage. Damage from
// either attempt reaches the outer handler, which renews the file and opens it in the mode that
// was tried last.
Database::Database(const std::filesystem::path& path, const char* schema, bool reportsDamage)
    : _path(path), _schema(schema), _reportsDamage(reportsDamage) {
  FinishRenewal();
  Report(RepairLog(path));
  try {
    try {
      Open(/*exclusive=*/false);
    } catch (const DatabaseError& error) {
      if (error.isDamage) throw;
      // A full disk has no room for the shared-memory file, which an exclusive connection does without.
      Open(/*exclusive=*/true);
    }
  } catch (const DatabaseError& error) {
    if (!error.isDamage) throw;
    Renew(error.what());
    Open(_exclusive);
  }
}

// Unlike Close, this lets SQLite fold the log into the file.
Database::~Database() { sqlite3_close(_connection); }

void Database::FinishRenewal() {
  std::error_code unknown;
  // Renew moves a draft to this name only once it is whole and synced, so a file found here can
  // take over. If the look itself fails, it counts as absent.
  if (!std::filesystem::exists(Renewed(_path), unknown)) return;
  Report(fmt::format("A new file for {} stood ready, and was put in its place; the old one was kept as {}",
                     _path.string(), PutRenewedInPlace(_path)));
}

void Database::Open(bool exclusive) {
  _exclusive = exclusive;
  FinishRenewal();
  try {
    // _connection is set even when this fails, so Check can read its message and Close can free
    // it.
    Check(sqlite3_open(_path.c_str(), &_connection));
    // Must precede the first access to the log, or SQLite would already have made the
    // shared-memory file.
    if (exclusive) Run("PRAGMA locking_mode = EXCLUSIVE");
    // A sound file answers with exactly one row, "ok"; the argument 1 stops the check at its first
    // finding.
    if (Run("PRAGMA quick_check(1)") != std::vector<Row>(1, Row{"ok"})) throw DatabaseError("it fails its check", true);
    Run("PRAGMA journal_mode = WAL");
    // A commit then survives a kill without waiting for the disk; a power cut can lose the last ones, but only whole.
    Run("PRAGMA synchronous = NORMAL");
    // Runs at every opening, so the schema must bear being run on a file that already has its
    // tables.
    Run(_schema);
  } catch (const DatabaseError&) {
    // No half-opened connection is left behind, so the next call starts from a fresh opening.
    Close();
    throw;
  }
}

void Database::Close() {
  if (_connection) CloseUnfolded(std::exchange(_connection, nullptr));
}

// Goes from the mildest remedy to the strongest: open again, then copy into a new file, then give
// up. _refusedWrite, set by Check, brings a refusal met in an earlier statement here.
void Database::MakeWritable() {
  // When a file cannot be opened for writing, SQLite quietly opens it for reading alone: the database, or its log.
  if (_connection && !_refusedWrite && sqlite3_db_readonly(_connection, "main") != 1) return;
  _refusedWrite = false;
  Close();
  Open(_exclusive);
  if (TakesWrites()) return;
  Renew("it takes no writes");
  Open(_exclusive);
  if (!TakesWrites()) {
    Close();
    Fail("the file takes no writes");
  }
}

bool Database::TakesWrites() {
  if (sqlite3_db_readonly(_connection, "main") == 1) return false;
  // A log that opens only for reading leaves the database writable as far as SQLite says, until a write begins.
  const int result = sqlite3_exec(_connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
  // The low byte is the primary code: 264, a read-only log that needs recovery, is 256 + 8, and 8
  // is SQLITE_READONLY. Other failures, such as a lock held elsewhere, do not count as a refusal.
  return (result & 0xff) != SQLITE_READONLY;
}

// A kill before the draft is moved leaves the old file in place and a draft that the next renewal
// removes. A kill after the move leaves a whole file that FinishRenewal puts in place.
void Database::Renew(std::string_view trouble) {
  Close();
  const std::filesystem::path draft = _path.string() + ".draft";
  if (const int error = RemoveFile(draft)) {
    Fail(fmt::format("its copy could not be begun: {}", std::generic_category().message(error)));
  }
  int copied = 0;
  {
    // Both connections end with this block, so the draft is closed before it is synced and moved.
    const Connection from = Connect(_path, SQLITE_OPEN_READONLY);
    const Connection to = Connect(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A draft that a kill cuts short is begun anew, so it needs no journal; it is synced once whole.
    const auto run = [&](const char* statement) {
      if (sqlite3_exec(to.get(), statement, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(fmt::format("its copy could not be written: {}", sqlite3_errmsg(to.get())), false);
      }
    };
    try {
      if (!to) Fail("its copy could not be made");
      run("PRAGMA journal_mode = OFF");
      run("PRAGMA synchronous = OFF");
      run("BEGIN");
      run(_schema);
      // If the old file does not open at all, the new one holds just the schema and the count
      // stays 0.
      if (from) copied = CopyRows(from.get(), to.get());
      run("COMMIT");
    } catch (const DatabaseError&) {
      RemoveFile(draft);
      throw;
    }
  }
  int error = SyncFile(draft);
  // Moved only after a sync that succeeded, so the name that FinishRenewal trusts never stands for
  // unwritten data.
  if (!error) error = MoveFile(draft, Renewed(_path));
  if (error) {
    RemoveFile(draft);
    Fail(fmt::format("its copy could not be written: {}", std::generic_category().message(error)));
  }
  const std::string kept = PutRenewedInPlace(_path);
  Report(fmt::format("{} is damaged ({}): it was kept as {}, and a new file holds the {} rows of it that read",
                     _path.string(), trouble, kept, copied));
}

void Database::Report(const std::string& repair) const {
  // An empty text means that there was nothing to repair.
  if (_reportsDamage && !repair.empty()) Log::Error("[storage] {}", repair);
}

void Database::Checkpoint() {
  if (!_connection) Open(_exclusive);
  // TRUNCATE also cuts the log to zero bytes once its content is in the database.
  Check(sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* text, std::initializer_list<Cell> parameters) {
  // Open itself calls Run, but has set _connection by then, so the two do not call each other
  // without end.
  if (!_connection) Open(_exclusive);
  sqlite3_stmt* statement = nullptr;
  // Only the first statement of the text is compiled; SQLite skips whatever follows it.
  Check(sqlite3_prepare_v2(_connection, text, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  // SQLite counts parameters from 1, hence the increment before use.
  for (const Cell& parameter : parameters) Check(Bind(statement, ++index, parameter));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) row.push_back(ReadCell(statement, column));
  }
  // The loop also ends on an error, which throws here and drops the rows read so far.
  Check(result);
  return rows;
}

void Database::RollBack() {
  // The result is ignored, so a call with no transaction open changes nothing.
  if (_connection) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  if ((result & 0xff) == SQLITE_READONLY) _refusedWrite = true;
  // The statements are fixed, so a plain SQL error means that the file's header or tables are not what was written.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // A full disk, for one, is not damage, so the constructor tries an exclusive connection before
  // anything is copied.
  throw DatabaseError(sqlite3_errmsg(_connection), isDamage);
}

}  // namespace belay::inline engine
