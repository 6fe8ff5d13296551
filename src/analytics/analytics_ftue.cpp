#include "analytics/analytics_ftue.h"

#include "engine/core/resources.h"

namespace belay::inline analytics {

std::optional<AnalyticsFTUEItem> AnalyticsFTUEHelper::Get(AnalyticsFTUEType type) {
  static const auto data = Resources::Load<AnalyticsFTUEData>("AnalyticsFTUEData").value_or(AnalyticsFTUEData());
  const auto step = std::ranges::find(data.Items, EnumName(type), &AnalyticsFTUEItem::Name);
  if (step != data.Items.end()) return *step;
  Log::Error("[analytics] AnalyticsFTUEData has no step {}", type);
  return std::nullopt;
}

}  // namespace belay::inline analytics
