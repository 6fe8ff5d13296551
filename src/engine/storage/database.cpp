#include "engine/storage/database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/repair.h"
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

constexpr std::string_view kLog = "-wal";

[[noreturn]] void Fail(std::string message) { throw DatabaseError(std::move(message), false); }

// SQLite takes a missing file, or one of no bytes, for a new database, and deletes the log beside it. One that cannot
// be read is no such thing: the player's progress may be in it.
bool HoldsAny(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return false;
    Fail(fmt::format("{} cannot be read: {}", path.filename().string(), std::generic_category().message(errno)));
  }
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    Fail(fmt::format("{} cannot be read: {}", path.filename().string(), std::generic_category().message(errno)));
  }
  close(file);
  return status.st_size > 0;
}

// The size of the database's pages, as its header says; 0 when it has no sound header, or names no size that SQLite
// writes.
uint32_t PageSizeOf(const std::filesystem::path& path) {
  unsigned char header[18] = {};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
  if (std::string_view(reinterpret_cast<const char*>(header), 16) != std::string_view("SQLite format 3\0", 16))
    return 0;
  const uint32_t size = uint32_t{header[16]} << 8 | header[17];
  if (size == 1) return 65536;
  return size >= 512 && (size & (size - 1)) == 0 ? size : 0;
}

// The log beside the file, before SQLite opens it: SQLite would drop all of it that it cannot replay, so that is set
// aside first. What was done, to be logged; empty when nothing was. Whatever cannot be read or set aside leaves every
// file as it was, and throws.
std::string RepairLog(const std::filesystem::path& path) {
  const std::filesystem::path log = path.string() + std::string(kLog);
  if (!HoldsAny(log)) return {};
  const std::optional<std::string> bytes = ReadFile(log);
  if (!bytes) Fail(fmt::format("{} cannot be read", log.filename().string()));
  const WriteAheadLog contents(*bytes);
  if (contents.IsOfAnotherFormat()) Fail("its log is of a format that this version of the game cannot read");

  Repair repair(path);
  std::error_code unknown;
  if (const bool missing = !std::filesystem::exists(path, unknown); missing || !HoldsAny(path)) {
    const std::string database = contents.Replay();
    const std::string keptFile = database.empty() ? "" : repair.SetAside("");
    // Until the log is moved aside, it is replayed onto the very pages that it holds.
    if (!database.empty()) repair.Replace("", database);
    const std::string kept = Listed({keptFile, repair.MoveAside(kLog)});
    repair.Finish();
    return fmt::format("{} is damaged: it was {} beside its log, and was kept as {}; {}", path.string(),
                       missing ? "missing" : "empty", kept,
                       database.empty() ? "the log holds only some of its pages, so it starts anew"
                                        : "it was rebuilt from what the log holds");
  } else if (bytes->size() >= 32 && !contents.HasSoundHeader()) {
    const std::string kept = repair.MoveAside(kLog);
    repair.Finish();
    return fmt::format("The log of {} is damaged and was kept as {}; its last changes are lost", path.string(), kept);
  } else if (const uint32_t pageSize = PageSizeOf(path); pageSize != 0 && contents.PageSize() != pageSize) {
    const std::string kept = repair.MoveAside(kLog);
    repair.Finish();
    return fmt::format(
        "The log beside {} is damaged: it is another database's, with pages of {} bytes where the "
        "file's are {}, and was kept as {}",
        path.string(), contents.PageSize(), pageSize, kept);
  } else if (contents.LosesCommits()) {
    const std::string kept = repair.SetAside(kLog);
    // A log cut after its last sound commit replays just as far, and leaves no damage to be found again.
    repair.Replace(kLog, std::string_view(*bytes).substr(0, contents.ReplayedEnd()));
    repair.Finish();
    return fmt::format(
        "The log of {} is damaged from its frame {} on and was kept as {}; the changes from there "
        "on are lost",
        path.string(), contents.FirstRefusedFrame(), kept);
  }
  return {};
}

// A new file that holds what the old one reads, named so once it stands whole and durable.
std::filesystem::path Renewed(const std::filesystem::path& path) { return path.string() + ".renewed"; }

// The old file and its log are set aside, the log moved away before the renewed file takes its place, so that it is
// never replayed onto pages not its own. A start that finds a renewed file, which a kill left, goes on from there.
std::string PutRenewedInPlace(const std::filesystem::path& path) {
  Repair repair(path);
  const std::string keptFile = repair.SetAside(""), keptLog = repair.MoveAside(kLog);
  repair.MoveIntoPlace(Renewed(path), "");
  const std::string kept = Listed({keptFile, keptLog});
  repair.Finish();
  return kept;
}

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
  Connection owned(connection);
  if (result != SQLITE_OK) return nullptr;
  return owned;
}

Statement Prepare(sqlite3* connection, const std::string& text) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, text.c_str(), -1, &statement, nullptr);
  return Statement(statement);
}

std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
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
    if (!read || sqlite3_column_count(read.get()) != columns) continue;
    std::string insert = "INSERT OR IGNORE INTO " + Quoted(name) + " VALUES (?";
    for (int column = 1; column < columns; ++column) insert += ", ?";
    const Statement write = Prepare(to, insert + ")");
    while (sqlite3_step(read.get()) == SQLITE_ROW) {
      for (int column = 0; column < columns; ++column) {
        sqlite3_bind_value(write.get(), column + 1, sqlite3_column_value(read.get(), column));
      }
      if (sqlite3_step(write.get()) != SQLITE_DONE) {
        throw DatabaseError(fmt::format("its copy could not be written: {}", sqlite3_errmsg(to)), false);
      }
      sqlite3_reset(write.get());
      ++copied;
    }
  }
  return copied;
}

}  // namespace

Database::Database(const std::filesystem::path& path, const char* schema, bool reportsDamage)
    : _path(path), _schema(schema), _reportsDamage(reportsDamage) {
  std::error_code unknown;
  if (std::filesystem::exists(Renewed(path), unknown)) {
    Report(fmt::format("A new file for {} stood ready, and was put in its place; the old one was kept as {}",
                       path.string(), PutRenewedInPlace(path)));
  }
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
  if (_connection) CloseUnfolded(std::exchange(_connection, nullptr));
}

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
  return (result & 0xff) != SQLITE_READONLY;
}

void Database::Renew(std::string_view trouble) {
  Close();
  const std::filesystem::path draft = _path.string() + ".draft";
  if (const int error = RemoveFile(draft)) {
    Fail(fmt::format("its copy could not be begun: {}", std::generic_category().message(error)));
  }
  int copied = 0;
  {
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
      if (from) copied = CopyRows(from.get(), to.get());
      run("COMMIT");
    } catch (const DatabaseError&) {
      RemoveFile(draft);
      throw;
    }
  }
  int error = SyncFile(draft);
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
  if (_reportsDamage && !repair.empty()) Log::Error("[storage] {}", repair);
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
