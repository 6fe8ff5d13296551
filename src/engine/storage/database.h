#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace belay::inline engine {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}

  // The file's contents are at fault, not the disk.
  bool isDamage;
};

// An SQLite file with a write-ahead log. Every failure throws DatabaseError.
class Database {
 public:
  using Cell = std::variant<std::monostate, int64_t, double, std::string>;
  using Row = std::vector<Cell>;

  // Opens or creates the file and runs the schema. A damaged file or log is logged and kept aside under another name,
  // and what of it reads goes on in a new one. A file that cannot be read, or a repair that fails, changes nothing and
  // throws no damage, to be tried again. A copy made only to be read reports no damage: it is the save's own, which is
  // reported when the save is repaired.
  Database(const std::filesystem::path& path, const char* schema, bool reportsDamage = true);
  Database(const Database&) = delete;
  ~Database();

  // One statement, with its parameters in order. A connection that a failure has closed is opened again first.
  std::vector<Row> Run(const char* statement, std::initializer_list<Cell> parameters = {});
  // A file that could not be opened for writing, because the disk failed for a moment, is opened anew. One that still
  // takes no writes is damage: it is kept aside and replaced by a copy of what it holds. Where no copy can be made,
  // this throws and changes nothing.
  void MakeWritable();
  // Folds the log into the file and syncs both, so that not even a power cut takes back what was committed.
  void Checkpoint();
  // Ends the open transaction, if a failure has left one. Never throws.
  void RollBack();

 private:
  // A renewed file that a kill or a failing disk left standing goes in first: the old one may have lost its log to it
  // already.
  void FinishRenewal();
  void Open(bool exclusive);
  void Close();
  bool TakesWrites();
  // Puts a copy of what the file reads in its place, the old one kept aside.
  void Renew(std::string_view trouble);
  void Report(const std::string& repair) const;
  void Check(int result);

  std::filesystem::path _path;
  const char* _schema;
  bool _reportsDamage;
  bool _exclusive = false;
  bool _refusedWrite = false;
  sqlite3* _connection = nullptr;
};

}  // namespace belay::inline engine
