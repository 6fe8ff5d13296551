/*
 * Looks up a step's name and index for the running game, and on the authoring side sorts the data
 * file and writes the enumeration from the same names, so that Get can match a type to its step by
 * name.
 */
#include "analytics/analytics_ftue.h"

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "framework/diagnostics/enum_updater.h"

namespace belay::inline analytics {

std::optional<AnalyticsFTUEItem> AnalyticsFTUEHelper::Get(AnalyticsFTUEType type) {
  // Loaded once, on the first call. Data that fails to load counts as empty, so each lookup then
  // logs an error and returns nothing.
  static const auto data = Resources::Load<AnalyticsFTUEData>("AnalyticsFTUEData").value_or(AnalyticsFTUEData());
  const auto step = std::ranges::find(data.Items, EnumName(type), &AnalyticsFTUEItem::Name);
  if (step != data.Items.end()) return *step;
  Log::Error("[analytics] AnalyticsFTUEData has no step {}", type);
  return std::nullopt;
}

bool AnalyticsFTUEHelper::UpdateSteps(const std::filesystem::path& dataFile,
                                      const std::filesystem::path& sourceFolder) {
  const std::optional<std::string> text = ReadFile(dataFile);
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}", dataFile.string()));
  auto data = FromJson<AnalyticsFTUEData>(*text);
  const bool dataChanged = !std::ranges::is_sorted(data.Items, {}, &AnalyticsFTUEItem::Index);
  if (dataChanged) {
    std::ranges::stable_sort(data.Items, {}, &AnalyticsFTUEItem::Index);
    if (!WriteFile(dataFile, ToJson(data, true) + "\n"))
      throw std::runtime_error(fmt::format("Cannot write {}", dataFile.string()));
  }
  std::vector<std::string> names;
  for (const AnalyticsFTUEItem& item : data.Items) names.push_back(item.Name);
  // Update stands first so that a changed data file does not short-circuit it and leave the
  // enumeration stale.
  return EnumUpdater::Update(sourceFolder, "analytics/analytics_ftue_type.h", "AnalyticsFTUEType", names) ||
         dataChanged;
}

}  // namespace belay::inline analytics
