/*
 * Has SQLite write a database and its write-ahead log, and hands out the raw bytes of both.
 * SealLogHeader lets a test alter a log's header and still have it pass the checksum.
 */
#include "support/sqlite_writer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/files.h"

namespace belay::test {

SqliteWriter::SqliteWriter(std::filesystem::path path, int pageSize) : _path(std::move(path)) {
  EXPECT_EQ(sqlite3_open(_path.c_str(), &_connection), SQLITE_OK);
  // Has to come before the switch to WAL, after which SQLite no longer changes the page size.
  Run("PRAGMA page_size = " + std::to_string(pageSize));
  Run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
}

SqliteWriter::~SqliteWriter() {
  // Closing the last connection would otherwise checkpoint the log and delete it.
  sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(_connection);
}

void SqliteWriter::Run(const std::string& statements) {
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(_connection, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << statements << ": " << (error ? error : "");
  sqlite3_free(error);
}

std::string SqliteWriter::Log() const { return ReadFile(_path.string() + "-wal").value_or(""); }

std::string SqliteWriter::File() const { return ReadFile(_path).value_or(""); }

// The log must hold at least the 32 bytes of the header.
void SealLogHeader(std::string& log) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(log.data());
  // The lowest bit of the magic number says in which byte order the checksum reads its words.
  const bool bigEndian = (bytes[3] & 1) != 0;
  const auto word = [&](size_t at) {
    const unsigned char* w = bytes + at;
    return bigEndian ? uint32_t{w[0]} << 24 | uint32_t{w[1]} << 16 | uint32_t{w[2]} << 8 | w[3]
                     : uint32_t{w[3]} << 24 | uint32_t{w[2]} << 16 | uint32_t{w[1]} << 8 | w[0];
  };
  uint32_t first = 0, second = 0;
  for (size_t at = 0; at < 24; at += 8) {
    first += word(at) + second;
    second += word(at + 4) + first;
  }
  // The sums are stored big-endian whichever order they were read in: 0x01020304 is written as 01
  // 02 03 04.
  for (const auto& [at, value] : {std::pair{24, first}, std::pair{28, second}}) {
    for (int byte = 0; byte < 4; ++byte) log[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
  }
}

}  // namespace belay::test
