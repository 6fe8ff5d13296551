#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record.h"

namespace belay::inline engine {

// The shipped data by path: "Shop/ShopData" is assets/data/Shop/ShopData.json (or .txt), or else what the
// build has baked under that path.
class Resources {
 public:
  // Where the build puts data, atlases, fonts and sounds: share/belay beside the program's folder.
  static const std::filesystem::path& Folder();

  // For a resource that may well be absent.
  static std::optional<std::string> FindText(std::string_view path);
  // Logs an error that names a missing resource.
  static std::optional<std::string> LoadText(std::string_view path);

  // Logs an error that names a missing or malformed resource.
  template <class T>
  static std::optional<T> Load(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    return text ? TryFromJson<T>(*text, path) : std::nullopt;
  }

  // Serves that text in place of the shipped resource; nothing makes it read as missing.
  static void Override(std::string path, std::optional<std::string> text);
};

}  // namespace belay::inline engine
