#include "engine/storage/write_ahead_log.h"

#include <sqlite3.h>

#include "engine/core/files.h"
#include "support/processes.h"
#include "support/sqlite_writer.h"

namespace belay::test {
namespace {

// What SQLite reads of a file with that log beside it: every row, in order.
std::string RowsSeenBySqlite(const std::filesystem::path& folder, const std::string& file, const std::string& log) {
  const std::filesystem::path path = folder / "seen.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  WriteFile(path, file);
  WriteFile(path.string() + "-wal", log);
  sqlite3* connection = nullptr;
  sqlite3_open(path.c_str(), &connection);
  std::string rows;
  sqlite3_exec(
      connection, "SELECT id, length(payload), hex(substr(payload, 1, 8)) FROM rows ORDER BY id",
      [](void* out, int columns, char** values, char**) {
        for (int column = 0; column < columns; ++column)
          *static_cast<std::string*>(out) += values[column] + std::string(" ");
        *static_cast<std::string*>(out) += "\n";
        return 0;
      },
      &rows, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(connection);
  return rows;
}

// Rows of every size from a few bytes to several pages, so that commits take one frame or many.
std::string Insert(int from, int count) {
  std::string statements = "BEGIN;";
  for (int id = from; id < from + count; ++id) {
    statements += fmt::format("INSERT INTO rows VALUES ({}, randomblob({}));", id, id * id * 37 % 9000 + 1);
  }
  return statements + "COMMIT;";
}

// On logs that SQLite wrote, at every page size: the reader replays what SQLite does, and no further. After a
// checkpoint the log begins anew over its old frames, which carry another salt and are no damage.
TEST(WriteAheadLogReader, ReplaysAsSqliteDoesAtEveryPageSizeAndAfterTheLogBeginsAnew) {
  const ScratchFolder folder;
  for (int pageSize = 512; pageSize <= 65536; pageSize *= 2) {
    SCOPED_TRACE(pageSize);
    const std::filesystem::path path = folder.path / fmt::format("written-{}.db", pageSize);
    SqliteWriter writer(path, pageSize);
    writer.Run("CREATE TABLE rows (id INTEGER PRIMARY KEY, payload BLOB);" + Insert(0, 12) + Insert(12, 3));
    const std::string log = writer.Log();
    const WriteAheadLog whole(log);
    ASSERT_TRUE(whole.HasSoundHeader());
    EXPECT_EQ(whole.PageSize(), static_cast<uint32_t>(pageSize));
    EXPECT_EQ(whole.ReplayedEnd(), log.size());
    EXPECT_FALSE(whole.LosesCommits());
    // The table's making wrote every page since the file's first, so the log holds them all.
    const std::string first = writer.File();
    const std::string rows = RowsSeenBySqlite(folder.path, first, log);
    ASSERT_NE(rows, "");
    EXPECT_EQ(RowsSeenBySqlite(folder.path, whole.Replay(), ""), rows);

    // Its last frame cut short, as by a kill amid the commit: both stop at the commit before.
    const std::string cut = log.substr(0, log.size() - pageSize / 2);
    const WriteAheadLog shortened(cut);
    EXPECT_LT(shortened.ReplayedEnd(), cut.size());
    EXPECT_FALSE(shortened.LosesCommits());
    const std::string fewer = RowsSeenBySqlite(folder.path, first, cut);
    EXPECT_NE(fewer, rows);
    EXPECT_EQ(RowsSeenBySqlite(folder.path, shortened.Replay(), ""), fewer);
    EXPECT_EQ(RowsSeenBySqlite(folder.path, first, cut.substr(0, shortened.ReplayedEnd())), fewer);

    writer.Run("PRAGMA wal_checkpoint(RESTART);" + Insert(15, 1));
    const std::string file = writer.File(), begunAnew = writer.Log();
    ASSERT_EQ(begunAnew.size(), log.size());
    const WriteAheadLog again(begunAnew);
    EXPECT_LT(again.ReplayedEnd(), log.size());
    EXPECT_FALSE(again.LosesCommits());
    EXPECT_EQ(RowsSeenBySqlite(folder.path, file, begunAnew.substr(0, again.ReplayedEnd())),
              RowsSeenBySqlite(folder.path, file, begunAnew));
    EXPECT_NE(RowsSeenBySqlite(folder.path, file, begunAnew), RowsSeenBySqlite(folder.path, file, ""));
  }
}

}  // namespace
}  // namespace belay::test
