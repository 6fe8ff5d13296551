#include "engine/storage/repair.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <ranges>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/database.h"
#include "engine/storage/write_ahead_log.h"

namespace belay::inline engine {
namespace {

// Of each kind, the newest this many are kept; a log's shared-memory index is never worth keeping.
constexpr size_t kKeptOfEachKind = 3;
constexpr std::string_view kKinds[] = {"", "-wal", "-shm"};
constexpr std::string_view kAside = ".damaged-";
constexpr std::string_view kLog = "-wal";

struct Kept {
  int number;
  std::string_view kind;
  std::filesystem::path path;
};

// What is set aside beside the database: "preferences.db.damaged-2-wal" is its second log.
std::vector<Kept> KeptBeside(const std::filesystem::path& database) {
  const std::string prefix = database.filename().string() + std::string(kAside);
  std::vector<Kept> kept;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(database.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const char* digits = name.data() + prefix.size();
    int number = 0;
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), number);
    if (error != std::errc() || end == digits) continue;
    const std::string_view kind(end, name.data() + name.size());
    if (const auto* known = std::ranges::find(kKinds, kind); known != std::end(kKinds)) {
      kept.push_back({number, *known, entry.path()});
    }
  }
  std::ranges::sort(kept, std::ranges::greater(), &Kept::number);
  return kept;
}

[[noreturn]] void Fail(std::string message) { throw DatabaseError(std::move(message), false); }

[[noreturn]] void Fail(int error, std::string_view what, const std::filesystem::path& path) {
  Fail(fmt::format("{} {} failed: {}", what, path.filename().string(), std::generic_category().message(error)));
}

// Nothing when the file is missing; one that cannot be read fails the repair.
std::optional<std::string> Read(const std::filesystem::path& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (!exists && !error) return std::nullopt;
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) Fail(error ? error.value() : EACCES, "reading", path);
  return bytes;
}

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

}  // namespace

Repair::~Repair() {
  if (_finished || _changed) return;
  for (const auto& made : _made) RemoveFile(made);
}

std::filesystem::path Repair::Live(std::string_view suffix) const { return _database.string() + std::string(suffix); }

std::filesystem::path Repair::AsideName(std::string_view suffix, const std::string& bytes, bool& isKept) {
  const std::vector<Kept> kept = KeptBeside(_database);
  for (const Kept& each : kept) {
    isKept = each.kind == suffix && ReadFile(each.path) == bytes;
    if (isKept) return each.path;
  }
  if (_number == 0) _number = kept.empty() ? 1 : kept.front().number + 1;
  return fmt::format("{}{}{}{}", _database.string(), kAside, _number, suffix);
}

std::string Repair::SetAside(std::string_view suffix) {
  const std::filesystem::path live = Live(suffix);
  const std::optional<std::string> bytes = Read(live);
  if (!bytes) return {};
  bool isKept = false;
  const std::filesystem::path aside = AsideName(suffix, *bytes, isKept);
  if (isKept) return aside.string();
  int error = LinkFile(live, aside);
  // Some file systems make no links; a copy does as well, where there is room for it.
  if (error == EXDEV || error == EPERM || error == EMLINK || error == EOPNOTSUPP) error = TryWriteFile(aside, *bytes);
  if (error) Fail(error, "setting aside", live);
  _made.push_back(aside);
  // What is kept aside holds the player's progress, for their eyes alone. A link shares its mode with the live
  // file, which loses no more than what others could do with it.
  MakePrivate(aside);
  return aside.string();
}

std::string Repair::MoveAside(std::string_view suffix) {
  const std::filesystem::path live = Live(suffix);
  const std::optional<std::string> bytes = Read(live);
  if (!bytes) return {};
  // An empty log holds nothing to keep.
  if (bytes->empty()) {
    Change(suffix, [&] { return RemoveFile(live); });
    return {};
  }
  bool isKept = false;
  const std::filesystem::path aside = AsideName(suffix, *bytes, isKept);
  Change(suffix, [&] { return isKept ? RemoveFile(live) : MoveFile(live, aside); });
  MakePrivate(aside);
  return aside.string();
}

void Repair::Change(std::string_view suffix, const std::function<int()>& step) {
  const std::filesystem::path live = Live(suffix);
  const auto identity = [&] {
    struct stat status {};
    return stat(live.c_str(), &status) == 0 ? std::optional(status.st_ino) : std::nullopt;
  };
  const auto before = identity();
  const int error = step();
  // A step that failed once the file was replaced, such as the folder's sync after a rename, changed it all the same.
  if (!error || identity() != before) _changed = true;
  if (error) Fail(error, "replacing", live);
}

void Repair::Replace(std::string_view suffix, std::string_view contents) {
  Change(suffix, [&] { return TryWriteFile(Live(suffix), contents); });
}

void Repair::MoveIntoPlace(const std::filesystem::path& draft, std::string_view suffix) {
  Change(suffix, [&] { return MoveFile(draft, Live(suffix)); });
}

void Repair::Finish() {
  _finished = true;
  std::map<std::string_view, size_t> counts;
  for (const Kept& each : KeptBeside(_database)) {
    if (++counts[each.kind] > (each.kind == "-shm" ? 0 : kKeptOfEachKind)) RemoveFile(each.path);
  }
}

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

std::filesystem::path Renewed(const std::filesystem::path& path) { return path.string() + ".renewed"; }

std::string PutRenewedInPlace(const std::filesystem::path& path) {
  Repair repair(path);
  const std::string keptFile = repair.SetAside(""), keptLog = repair.MoveAside(kLog);
  repair.MoveIntoPlace(Renewed(path), "");
  const std::string kept = Listed({keptFile, keptLog});
  repair.Finish();
  return kept;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string listed;
  for (const std::string& name : names) {
    if (!name.empty()) listed += fmt::format("{}{}", listed.empty() ? "" : " and ", name);
  }
  return listed;
}

}  // namespace belay::inline engine
