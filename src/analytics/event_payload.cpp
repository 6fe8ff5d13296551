#include "analytics/event_payload.h"

#include "engine/core/random.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "framework/game_hooks.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/services/system_info.h"
#include "framework/version/version_helper.h"

namespace belay::inline analytics {
namespace {

// The line and paragraph separators are legal in JSON, but end a line in some of its readers.
std::string ToWireJson(const Parameters& map) {
  return ReplaceAll(ReplaceAll(ToJson(map), "\u2028", "\\u2028"), "\u2029", "\\u2029");
}

Parameters AllAsText(const Parameters& map) {
  Parameters texts;
  for (const auto& [key, value] : map) texts.Set(key, value.ToText());
  return texts;
}

Parameters AbsentAsEmptyText(const Parameters& map) {
  Parameters filled;
  for (const auto& [key, value] : map) filled.Set(key, value.IsNull() ? Value("") : value);
  return filled;
}

}  // namespace

std::string CreateAnalyticsEventPayload(int64_t eventOrder, std::string_view eventName, const Parameters& parameters,
                                        const Parameters& customParameters, const Parameters& anyEventParameters) {
  Parameters payload{
      {"event_order", eventOrder},
      {"user_id", VanuIdHelper::GetID()},
      {"event_name", eventName},
      {"event_parameters", ToWireJson(AllAsText(customParameters))},
      {"old_event_parameters", ToWireJson(AbsentAsEmptyText(parameters))},
      {"app_id", Application::Id()},
      {"app_version", Application::Version()},
      {"level_index", parameters.Get<int>("main_level_index").value_or(Hooks().lastStartedLevelIndex())},
      {"local_date", WallClock::Seconds()},
      {"platform", VANUSystemInfo::Platform()},
      {"attempt_id", parameters.Get<std::string>("attempt_id").value_or(Hooks().attemptId())},
      {"attempt_number", parameters.Get<int>("attempt_count").value_or(Hooks().attemptNumber())},
      {"device_os_version", VANUSystemInfo::OperatingSystem()},
      {"device_model", VANUSystemInfo::DeviceModel()},
      {"device_brand", VANUSystemInfo::DeviceBrand()},
      {"build_number", VersionHelper::Version()},
  };
  for (const auto& [key, value] : AbsentAsEmptyText(anyEventParameters)) payload.TryAdd(key, value);
  // Made once with the payload and sent with every attempt, so that the backend can drop a repeat: a post whose answer
  // was lost, or whose row outlived a kill, is posted again.
  payload.Set("event_id", NewGuid());
  return ToWireJson(payload);
}

}  // namespace belay::inline analytics
