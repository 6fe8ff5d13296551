#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace belay::inline framework {

// For authoring tools: writes the header of an enumeration from a list of names.
class EnumUpdater {
 public:
  // The folders of `path`, which is below `sourceFolder`, give the namespace. True when the file had to be written.
  static bool Update(const std::filesystem::path& sourceFolder, const std::string& path, std::string_view typeName,
                     const std::vector<std::string>& values);
};

}  // namespace belay::inline framework
