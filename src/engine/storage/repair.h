#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace belay::inline engine {

// One repair of a database's files, or of any one file written whole (with the suffix ""), which never gives up an old
// file before what takes its place stands. Each file is set aside before it is replaced or removed: linked under a name
// of its own beside it, or copied where no link can be made, unless an identical copy is kept there already. Every
// step that fails throws a DatabaseError that is no damage. A repair left unfinished before it changed a file takes
// back what it set aside, so the files are as they were.
class Repair {
 public:
  explicit Repair(std::filesystem::path database) : _database(std::move(database)) {}
  Repair(const Repair&) = delete;
  ~Repair();

  // Sets aside the database ("") or its log ("-wal") before it is replaced, and returns the name that it is kept as;
  // empty when the file is missing. A link shares whatever is written to the file later.
  std::string SetAside(std::string_view suffix);
  // Moves it aside, for good: the same, for a file that is to be gone.
  std::string MoveAside(std::string_view suffix);
  // Writes a draft beside the file, makes it durable and moves it into place.
  void Replace(std::string_view suffix, std::string_view contents);
  void MoveIntoPlace(const std::filesystem::path& draft, std::string_view suffix);
  // Keeps only the newest few set aside of each kind.
  void Finish();

 private:
  std::filesystem::path Live(std::string_view suffix) const;
  // Takes a step that replaces or removes the file, and marks the repair as having changed it.
  void Change(std::string_view suffix, const std::function<int()>& step);
  // The name of an identical file kept already, or else a new one.
  std::filesystem::path AsideName(std::string_view suffix, const std::string& bytes, bool& isKept);

  std::filesystem::path _database;
  int _number = 0;
  std::vector<std::filesystem::path> _made;
  bool _changed = false, _finished = false;
};

// Before SQLite opens the database, sets aside what of the log beside it SQLite would drop, and mends what it can: a
// file emptied beside its log is rebuilt from it, a log damaged in a frame cut back to its last sound commit, and a
// log that SQLite would not replay, or another database's, moved aside. What was done, to be logged; empty when
// nothing was. What cannot be read or set aside leaves every file as it was, and throws.
std::string RepairLog(const std::filesystem::path& database);

// A new file that holds what the old one reads, named so once it stands whole and durable.
std::filesystem::path Renewed(const std::filesystem::path& database);
// Puts it in place of the old file and its log, which are set aside, the log moved away first so that it is never
// replayed onto pages not its own. The names they are kept as. A start that finds a renewed file, which a kill left,
// goes on from there.
std::string PutRenewedInPlace(const std::filesystem::path& database);

// Names the files set aside, for a message: "a and b".
std::string Listed(const std::vector<std::string>& names);

}  // namespace belay::inline engine
