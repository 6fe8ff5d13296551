#include "analytics/attribution_helper.h"

#include "engine/storage/preferences.h"

namespace belay::inline analytics {

bool AttributionHelper::IsValueSet() {
  return !Preferences::GetString("conversion_data_attr").empty() &&
         !Preferences::GetString("conversion_media_source_attr").empty();
}

}  // namespace belay::inline analytics
