#pragma once

#include <filesystem>

namespace belay::gameplay {

// Loads the level editor's scene, working on the level files in that folder.
void OpenLevelEditor(const std::filesystem::path& folder);

}  // namespace belay::gameplay
