#include "engine/core/record.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "sdk/event_calendar.h"
#include "sdk/remote_config.h"
#include "sdk/services.h"

namespace belay::sdk {
namespace {

using FetchCompletion = std::function<void(std::optional<std::string>)>;

constexpr const char* kActiveValuesKey = "stand_in_remote_config";

constinit RemoteConfig::FetchSettings fetchSettings{.timeoutMilliseconds = 60'000, .minimumIntervalMilliseconds = 0};

std::optional<Parameters>& Fetched() {
  static std::optional<Parameters> values;
  return values;
}

std::optional<std::string> ReadServer() {
  try {
    Fetched() =
        FromJson<Parameters>(ReadStandInFile("remote_config.json").value_or(EventCalendarAt(WallClock::Seconds())));
    return std::nullopt;
  } catch (const JsonError& error) {
    return fmt::format("remote_config.json is malformed: {}", error.what());
  }
}

}  // namespace

bool RemoteConfig::IsAvailable() { return GetHealth(Service::analytics) == ServiceHealth::ok; }

void RemoteConfig::SetFetchSettings(FetchSettings settings) { fetchSettings = settings; }

void RemoteConfig::Fetch(int cacheExpirationMilliseconds, FetchCompletion onDone) {
  Journal(Service::remote_config, "fetch",
          {{"timeout_ms", fetchSettings.timeoutMilliseconds},
           {"minimum_interval_ms", fetchSettings.minimumIntervalMilliseconds},
           {"cache_expiration_ms", cacheExpirationMilliseconds}});
  const auto pending = std::make_shared<FetchCompletion>(std::move(onDone));
  AnswerLater(Service::remote_config, [pending](bool ok) {
    InvokeOnce(*pending, ok && IsInternetReachable() ? ReadServer() : "The server could not be reached");
  });
  const auto timeOut = [pending] { InvokeOnce(*pending, "The fetch timed out"); };
  CallAfter(kForever, static_cast<float>(fetchSettings.timeoutMilliseconds) / 1000, timeOut, TimeBase::Real);
}

void RemoteConfig::Activate() {
  Journal(Service::remote_config, "activate");
  if (Fetched()) Preferences::SetString(kActiveValuesKey, ToJson(*Fetched()));
}

std::string RemoteConfig::GetString(std::string_view key) {
  const auto values = TryFromJson<Parameters>(Preferences::GetString(kActiveValuesKey, "{}"), kActiveValuesKey);
  const Value* value = values ? values->Find(key) : nullptr;
  if (!value || value->IsNull()) return {};
  // A record may be written into the file as it is, in place of its quoted text.
  return value->As<std::string>().value_or(ToJson(*value));
}

}  // namespace belay::sdk
