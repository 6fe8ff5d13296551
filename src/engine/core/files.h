#pragma once

#include <filesystem>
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

}  // namespace belay::inline engine
