#include "engine/core/files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace belay::inline engine {

void KeepNewFilesPrivate() { umask(S_IRWXG | S_IRWXO); }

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
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);

  const std::filesystem::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary | std::ios::trunc);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  file.close();
  if (file) {
    std::filesystem::rename(draft, path, error);
    if (!error) return true;
  } else {
    error = std::error_code(errno, std::generic_category());
  }

  Log::Error("[files] Could not write {}: {}", path.string(), error.message());
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace belay::inline engine
