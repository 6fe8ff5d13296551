#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/record.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/worker.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "sdk/event_calendar.h"
#include "sdk/remote_config.h"
#include "sdk/services.h"

namespace belay::sdk {
namespace {

using FetchCompletion = std::function<void(std::optional<std::string>)>;

constexpr const char* kActiveValuesKey = "stand_in_remote_config";
constexpr const char* kServerFile = "remote_config.json";

constinit RemoteConfig::FetchSettings fetchSettings{.timeoutMilliseconds = 60'000, .minimumIntervalMilliseconds = 0};

// Each value as the game reads it: a text as it stands, a record as its JSON.
using Texts = std::map<std::string, std::string>;

Texts TextsOf(const Parameters& values) {
  Texts texts;
  for (const auto& [key, value] : values) {
    if (!value.IsNull()) texts[key] = value.As<std::string>().value_or(ToJson(value));
  }
  return texts;
}

// What the last fetch would put in force, as it is saved.
std::optional<std::string>& Fetched() {
  static std::optional<std::string> text;
  return text;
}

struct ServerAnswer {
  std::optional<std::string> saved;
  // Why there is nothing, or what was left out.
  std::vector<std::string> errors;
};

// On a worker, as a real service fetches: the values of the file, or of the calendar without one.
ServerAnswer ReadServer(const std::filesystem::path& file, const std::string& calendar) {
  std::error_code missing;
  if (const uintmax_t size = std::filesystem::file_size(file, missing);
      !missing && size > RemoteConfig::kMostServedBytes) {
    return {.errors = {fmt::format("{} holds {} bytes, more than the {} served", kServerFile, size,
                                   RemoteConfig::kMostServedBytes)}};
  }
  Texts texts;
  try {
    texts = TextsOf(FromJson<Parameters>(ReadFile(file).value_or(calendar)));
  } catch (const JsonError& error) {
    return {.errors = {fmt::format("{} is malformed: {}", kServerFile, error.what())}};
  }
  ServerAnswer answer;
  std::erase_if(texts, [&](const auto& entry) {
    if (entry.second.size() <= RemoteConfig::kMostValueBytes) return false;
    answer.errors.push_back(fmt::format("{} of {} holds {} bytes, more than the {} served: it is left out", entry.first,
                                        kServerFile, entry.second.size(), RemoteConfig::kMostValueBytes));
    return true;
  });
  answer.saved = ToJson(texts);
  return answer;
}

void Answer(const std::shared_ptr<FetchCompletion>& pending) {
  const auto read = [file = Application::DataFolder() / kServerFile, calendar = EventCalendarAt(WallClock::Seconds())] {
    return ReadServer(file, calendar);
  };
  RunOffMainThread<ServerAnswer>(read, [pending](ServerAnswer answer) {
    if (!answer.saved) return InvokeOnce(*pending, answer.errors.front());
    for (const std::string& error : answer.errors) Log::Error("[remote_config] {}", error);
    Fetched() = std::move(answer.saved);
    InvokeOnce(*pending, std::nullopt);
  });
}

Texts ReadSaved(const std::string& saved) {
  try {
    return FromJson<Texts>(saved);
  } catch (const JsonError&) {
    // Saved when records were kept as they were served.
    return TextsOf(TryFromJson<Parameters>(saved, kActiveValuesKey).value_or(Parameters{}));
  }
}

// The values in force, read again only when the saved text changes.
const Texts& Active() {
  static std::string text;
  static Texts texts;
  if (std::string saved = Preferences::GetString(kActiveValuesKey, "{}"); saved != text) {
    texts = ReadSaved(saved);
    text = std::move(saved);
  }
  return texts;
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
    if (!ok || !IsInternetReachable()) return InvokeOnce(*pending, "The server could not be reached");
    Answer(pending);
  });
  const auto timeOut = [pending] { InvokeOnce(*pending, "The fetch timed out"); };
  CallAfter(kForever, static_cast<float>(fetchSettings.timeoutMilliseconds) / 1000, timeOut, TimeBase::Real);
}

void RemoteConfig::Activate() {
  Journal(Service::remote_config, "activate");
  if (Fetched()) Preferences::SetString(kActiveValuesKey, *Fetched());
}

// A record may be written into the file as it is, in place of its quoted text.
std::string RemoteConfig::GetString(std::string_view key) {
  const auto value = Active().find(std::string(key));
  return value != Active().end() ? value->second : std::string();
}

}  // namespace belay::sdk
