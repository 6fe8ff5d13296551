#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/core/fault_report.h"
#include "engine/core/file_faults.h"
#include "engine/core/worker.h"

namespace belay::inline engine {
namespace {

FileFaultHook& Hook() {
  static FileFaultHook hook;
  return hook;
}

int FileFault(FileStep step) { return Hook() ? Hook()(step) : 0; }

// What a bad disk does to one write's steps, one after the other: the hook as each comes, or its answers taken ahead.
using Faults = std::function<int(FileStep)>;

// Fails as the disk would when told so, or takes the step. The errno, or 0.
int Take(const Faults& faults, FileStep step, const std::function<bool()>& action) {
  if (const int fault = faults(step)) return fault;
  return action() ? 0 : errno;
}

int Take(FileStep step, const std::function<bool()>& action) { return Take(FileFault, step, action); }

int WriteAll(int file, std::string_view contents, const Faults& faults) {
  for (size_t done = 0; done < contents.size();) {
    if (const int fault = faults(FileStep::write)) return fault;
    const ssize_t written = write(file, contents.data() + done, contents.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    done += static_cast<size_t>(written);
  }
  return 0;
}

int SyncFolder(const std::filesystem::path& path, const Faults& faults) {
  return Take(faults, FileStep::sync, [&] {
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::absolute(path, ignored).parent_path();
    const int folder = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0) close(folder);
    return synced;
  });
}

int Rename(const std::filesystem::path& from, const std::filesystem::path& to, const Faults& faults) {
  if (const int error = Take(faults, FileStep::rename, [&] { return std::rename(from.c_str(), to.c_str()) == 0; })) {
    return error;
  }
  return SyncFolder(to, faults);
}

// Synced before it takes the old one's place, and the folder after, so that not even a power cut leaves half a file.
int WriteWhole(const std::filesystem::path& path, const std::filesystem::path& draft, std::string_view contents,
               const Faults& faults) {
  int file = -1;
  int error = Take(faults, FileStep::open, [&] {
    file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return file >= 0;
  });
  if (error) return error;
  error = WriteAll(file, contents, faults);
  if (!error) error = Take(faults, FileStep::sync, [&] { return fsync(file) == 0; });
  close(file);
  if (error) return error;
  return Rename(draft, path, faults);
}

// Touches the disk alone, so that it may run on any thread. The errno, or 0.
int Replace(const std::filesystem::path& path, std::string_view contents, const Faults& faults) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::filesystem::path draft = path.string() + ".new";
  const int error = WriteWhole(path, draft, contents, faults);
  if (error) std::filesystem::remove(draft, ignored);
  return error;
}

bool Reported(const std::filesystem::path& path, int error) {
  static FaultReport report("[files] Files can be written");
  if (error) {
    report.Failed("[files] Could not write {}: {}", path.string(), std::generic_category().message(error));
    return false;
  }
  report.Succeeded();
  return true;
}

// The hook's answers for a whole write, asked on the main thread in the order of its steps, up to the first fault:
// a write elsewhere then fails where a write here would, and a test's count of the disk's steps keeps its order.
std::vector<int> FaultsAhead(std::string_view contents) {
  std::vector<int> answers;
  for (const FileStep step : {FileStep::open, FileStep::write, FileStep::sync, FileStep::rename, FileStep::sync}) {
    if (step == FileStep::write && contents.empty()) continue;
    answers.push_back(FileFault(step));
    if (answers.back() != 0) break;
  }
  return answers;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

void KeepNewFilesPrivate() { umask(S_IRWXG | S_IRWXO); }

void MakePrivate(const std::filesystem::path& path) {
  using std::filesystem::perms;
  std::error_code ignored;
  permissions(path, perms::group_all | perms::others_all, std::filesystem::perm_options::remove, ignored);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

bool WriteFile(const std::filesystem::path& path, std::string_view contents) {
  return Reported(path, TryWriteFile(path, contents));
}

int TryWriteFile(const std::filesystem::path& path, std::string_view contents) {
  return Replace(path, contents, FileFault);
}

void WriteFileOffMainThread(const std::filesystem::path& path, std::string contents, std::function<void(bool)> then) {
  std::vector<int> faults = FaultsAhead(contents);
  RunOffMainThread<int>(
      [path, contents = std::move(contents), faults = std::move(faults)] {
        size_t next = 0;
        return Replace(path, contents, [&](FileStep) { return next < faults.size() ? faults[next++] : 0; });
      },
      [path, then = std::move(then)](int error) {
        const bool written = Reported(path, error);
        if (then) then(written);
      });
}

int LinkFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (const int error = Take(FileStep::link, [&] { return link(from.c_str(), to.c_str()) == 0; })) return error;
  return SyncFolder(to, FileFault);
}

int MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) { return Rename(from, to, FileFault); }

int RemoveFile(const std::filesystem::path& path) {
  bool missing = false;
  const int error = Take(FileStep::remove, [&] { return unlink(path.c_str()) == 0 || (missing = errno == ENOENT); });
  return error || missing ? error : SyncFolder(path, FileFault);
}

int SyncFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return errno;
  const int error = Take(FileStep::sync, [&] { return fsync(file) == 0; });
  close(file);
  return error;
}

}  // namespace belay::inline engine
