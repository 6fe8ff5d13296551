/*
 * Writes a header that declares one enum, in a namespace derived from the folder that the file
 * lies in.
 */
#include "framework/diagnostics/enum_updater.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace belay::inline framework {

bool EnumUpdater::Update(const std::filesystem::path& sourceFolder, const std::string& path, std::string_view typeName,
                         const std::vector<std::string>& values) {
  constexpr std::string_view IgnoredNamespaceSuffixes[] = {"ModuleData", "Data", "Generated"};
  // relative_path drops a leading slash. With one, the path would replace sourceFolder in the
  // joins below instead of extending it.
  const std::filesystem::path relative = std::filesystem::path(ReplaceAll(path, "\\", "/")).relative_path();
  std::vector<std::string> parts{"belay"};
  // For framework/items/Data/Kind.h the parts are belay, framework, items and Data. Data is then
  // dropped, which gives belay::inline framework::items. The leading belay matches no suffix, so
  // the list cannot run empty.
  for (const std::filesystem::path& folder : relative.parent_path()) parts.push_back(folder.string());
  while (std::ranges::count(IgnoredNamespaceSuffixes, parts.back()) > 0) parts.pop_back();
  // These layers' namespaces are inline, and a namespace must be declared so wherever it is opened.
  constexpr std::string_view InlineNamespaces[] = {"engine", "framework", "config", "analytics"};
  for (size_t i = 1; i < parts.size(); ++i) {
    if (std::ranges::count(InlineNamespaces, parts[i]) > 0) parts[i] = "inline " + parts[i];
  }

  const std::string name = Join(parts, "::");
  const std::string members = values.empty() ? "" : ",\n  " + Join(values, ",\n  ");
  const std::string text = fmt::format(
      "#pragma once\n\n#include \"engine/core/enum.h\"\n\nnamespace {} {{\n\nBELAY_ENUM({}{});\n\n}}  // namespace "
      "{}\n",
      name, typeName, members, name);
  // A file that already holds this text is not written again, and a missing one compares as
  // different. False means either no change or a failed write.
  return ReadFile(sourceFolder / relative) != text && WriteFile(sourceFolder / relative, text);
}

}  // namespace belay::inline framework
