#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace belay::inline engine {

// From then on, every folder and file that the process makes is for its user alone, whoever made it: the game's data
// holds the player's id, their progress and what they bought.
void KeepNewFilesPrivate();
// The same for a folder or file that is already there, which may have been made open to all.
void MakePrivate(const std::filesystem::path& path);

// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder if need be and replaces the file in one step, so that a kill or a power cut leaves it wholly old or
// wholly new. Returns false on failure; the first failure is logged, and the first success after it.
bool WriteFile(const std::filesystem::path& path, std::string_view contents);
// The same, logging nothing: 0, or the errno of the step that failed.
int TryWriteFile(const std::filesystem::path& path, std::string_view contents);
// WriteFile on a thread of its own, for a file written so often that the frame must not wait for the disk; `then` has
// the answer on the main thread in a later frame. Two writes to one file may land in either order, so a caller keeps
// one at a time.
void WriteFileOffMainThread(const std::filesystem::path& path, std::string contents, std::function<void(bool)> then);

// The steps of a repair, each asked of the fault hook first as WriteFile's are, and each 0 or the errno. A file is
// linked under a new name, moved over another, or removed, with its folder synced after; a missing file counts as
// removed already.
int LinkFile(const std::filesystem::path& from, const std::filesystem::path& to);
int MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
int RemoveFile(const std::filesystem::path& path);
int SyncFile(const std::filesystem::path& path);

}  // namespace belay::inline engine
