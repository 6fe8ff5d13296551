/*
 * Finds text by path, asking the in-memory overrides before the files under Folder(). LoadText
 * adds only the error log to FindText. The override map has no lock, so Override must not overlap
 * with a lookup on another thread.
 */
#include "engine/core/resources.h"

#include <map>

#include "engine/core/files.h"

namespace belay::inline engine {
namespace {

auto& Overrides() {
  static std::map<std::string, std::optional<std::string>, std::less<>> overrides;
  return overrides;
}

}  // namespace

const std::filesystem::path& Resources::Folder() {
  // A program at /opt/x/bin/game gives /opt/x/share/belay.
  static const auto folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "belay";
  return folder;
}

std::optional<std::string> Resources::FindText(std::string_view path) {
  if (const auto entry = Overrides().find(path); entry != Overrides().end()) return entry->second;
  // Folder comes before extension: a .txt in data wins over a .json in baked.
  for (const char* source : {"data", "baked"}) {
    for (const char* extension : {".json", ".txt"}) {
      if (auto text = ReadFile(fmt::format("{}/{}/{}{}", Folder().string(), source, path, extension))) return text;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::optional<std::string> text = FindText(path);
  if (!text) Log::Error("[resources] Missing resource: {}", path);
  return text;
}

void Resources::Override(std::string path, std::optional<std::string> text) {
  Overrides()[std::move(path)] = std::move(text);
}

}  // namespace belay::inline engine
