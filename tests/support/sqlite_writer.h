#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace belay::test {

// A database that SQLite itself writes in write-ahead mode, with nothing folded from its log into the file until asked:
// the logs that the game must read as SQLite does.
class SqliteWriter {
 public:
  SqliteWriter(std::filesystem::path path, int pageSize);
  SqliteWriter(const SqliteWriter&) = delete;
  // Closes without folding the log into the file.
  ~SqliteWriter();

  void Run(const std::string& statements);
  std::string Log() const;
  std::string File() const;

 private:
  std::filesystem::path _path;
  sqlite3* _connection = nullptr;
};

// Sets the checksum of a log's header to match its first 24 bytes, as SQLite does.
void SealLogHeader(std::string& log);

}  // namespace belay::test
