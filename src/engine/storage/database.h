#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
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

  // Opens or creates the file and runs the schema. A damaged file is logged, kept aside under another name and
  // replaced by an empty one.
  Database(const std::filesystem::path& path, const char* schema);
  Database(const Database&) = delete;
  ~Database();

  // One statement, with its parameters in order.
  std::vector<Row> Run(const char* statement, std::initializer_list<Cell> parameters = {});
  // Ends the open transaction, if a failure has left one. Never throws.
  void RollBack();

 private:
  void Open(const std::filesystem::path& path, const char* schema, bool exclusive);
  void Check(int result) const;

  sqlite3* _connection = nullptr;
};

}  // namespace belay::inline engine
