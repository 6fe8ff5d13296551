#pragma once

#include "engine/core/files.h"
#include "engine/core/resources.h"

namespace belay::inline framework {

// For import tools. Paths are below the project's data folder.
struct IOUtils {
  static bool SaveFile(const std::string& path, std::string_view data) { return WriteFile(Folder() / path, data); }
  static std::optional<std::string> GetFileContentAtInnerPath() {
    return ReadFile(Folder() / "Importer/manifest.json");
  }
  static void ClearModule() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder() / "Importer", ignored);
  }

 private:
  static std::filesystem::path Folder() { return Resources::Folder() / "data"; }
};

}  // namespace belay::inline framework
