/*
 * Answers reads of tunables by asking an ordered list of providers for a key's text, parsing it to
 * the wanted type and caching the result. Start-up checks the local defaults and registers them as
 * a provider; a provider added later goes in front and so overrides them. The typed getters share
 * one set of caches, so a change in what the providers answer is not seen for a key already cached
 * until ResetCaches runs, which a scene unload triggers once ConfigCacheSystem::Initialize has
 * subscribed.
 */
#include "config/config_system.h"

#include <algorithm>
#include <map>

#include "config/config_data_validator.h"
#include "engine/core/resources.h"
#include "framework/scenes/scene_handler.h"
#include "framework/services/system_info.h"
#include "framework/startup/initializer.h"

namespace belay::inline config {
namespace {

struct LocalConfigItem {
  std::string key;
  ConfigType type = ConfigType::Float;
  std::string value;
  // The least a number may be, for a price.
  std::optional<float> minimum;
  BELAY_RECORD(key, type, value, minimum);
};

struct ConfigContainer {
  std::vector<LocalConfigItem> Configs;
  BELAY_RECORD(Configs);
};

// One map per type read, so a key read both as an int and as text has two independent entries.
struct Caches {
  std::map<ConfigKey, int> ints;
  std::map<ConfigKey, int64_t> int64s;
  std::map<ConfigKey, float> floats;
  std::map<ConfigKey, bool> bools;
  std::map<ConfigKey, std::optional<std::string>> texts;
  std::map<ConfigKey, std::any> records;
};

Caches& Cached() {
  static Caches caches;
  return caches;
}

std::vector<ConfigSystem::ValueProvider>& Providers() {
  static std::vector<ConfigSystem::ValueProvider> providers;
  return providers;
}

// "Configs", then "LocalConfigs"; the first entry of a key holds.
std::vector<LocalConfigItem>& LocalDefaults() {
  // Runs once, on the first call. Nothing adds or removes items afterwards, so the pointers that
  // FindLocal hands out stay valid.
  static auto items = [] {
    std::vector<LocalConfigItem> all;
    const auto append = [&](const char* resource) {
      const auto container = Resources::Load<ConfigContainer>(resource);
      if (!container) return Log::Error("Config data is null");
      all.insert(all.end(), container->Configs.begin(), container->Configs.end());
    };
    append("Configs");
    // The second resource is optional: it is looked for first, so that its absence is not logged
    // as an error.
    if (!FrameworkChecker::IsInFramework() && Resources::FindText("LocalConfigs")) append("LocalConfigs");
    return all;
  }();
  return items;
}

LocalConfigItem* FindLocal(ConfigKey key) {
  const auto item = std::ranges::find(LocalDefaults(), EnumName(key), &LocalConfigItem::key);
  return item != LocalDefaults().end() ? &*item : nullptr;
}

// Only a number that parsed is cached. When parse gives nothing, the caller gets 0 and the next
// read asks the providers again.
template <class T, class Parse>
T GetNumber(std::map<ConfigKey, T>& cache, ConfigKey key, Parse parse) {
  if (const auto entry = cache.find(key); entry != cache.end()) return entry->second;
  const std::optional<T> value = parse(ConfigSystem::GetConfigDataValue(key).value_or(""));
  return value ? cache[key] = *value : 0;
}

// A default that fails its check is reported, and the game still starts: it reads as false, 0 or empty.
void Initialize(InitializeCallback callback) {
  for (const LocalConfigItem& item : LocalDefaults()) {
    std::string error;
    if (!ConfigDataValidator::TryValidate(item.key, item.value, error)) {
      Log::Error("Failed to validate config data for key: {}", item.key);
    }
  }
  // Registered before the callback, so that a step waiting for Config can already read the
  // defaults.
  ConfigSystem::AddConfigValueProvider(ConfigSystem::GetLocalConfigDataValue);
  callback(InitializableType::Config);
}

}  // namespace

void ConfigSystem::AddToInitializer() { Initializer::AddToInitializables({InitializableType::Config, {}, Initialize}); }

bool ConfigSystem::GetBool(ConfigKey key) {
  if (const auto entry = Cached().bools.find(key); entry != Cached().bools.end()) return entry->second;
  // Only the exact text "true" counts, so "True" and "1" read as false. Unlike GetNumber, this
  // caches the result even when no provider answered.
  const bool value = ConfigParseHelper::ParseToBool(GetConfigDataValue(key).value_or(""));
  return Cached().bools[key] = value;
}

int ConfigSystem::GetInt(ConfigKey key) { return GetNumber(Cached().ints, key, ConfigParseHelper::ParseToInt); }

int64_t ConfigSystem::GetInt64(ConfigKey key) {
  return GetNumber(Cached().int64s, key, ConfigParseHelper::ParseToInt64);
}

bool ConfigSystem::IsInt64(ConfigKey key) {
  using enum ConfigKey;
  // An end time of 4102444800, the start of 2100, would not fit an int, whose greatest value is
  // 2147483647.
  constexpr ConfigKey kEpochSeconds[] = {SeasonalEventEndTime,   LimitedTimeOfferStartTime, LimitedTimeOfferEndTime,
                                         FortuneWheel_StartTime, FortuneWheel_EndTime,      X2Multiplier_StartTime,
                                         X2Multiplier_EndTime};
  return std::ranges::find(kEpochSeconds, key) != std::end(kEpochSeconds);
}

float ConfigSystem::GetFloat(ConfigKey key) { return GetNumber(Cached().floats, key, ConfigParseHelper::ParseToFloat); }

std::optional<std::string> ConfigSystem::GetString(ConfigKey key) {
  // A missing key is cached as nothing, so its error is logged once here and not on each read.
  if (!Cached().texts.contains(key)) Cached().texts.emplace(key, GetConfigDataValue(key));
  return Cached().texts[key];
}

// The first read creates an empty slot, which GetJson fills through the reference. A record that
// fails to parse leaves it empty and is tried again. Once filled, a key must be read with the same
// T until the caches are reset, or any_cast throws.
std::any& ConfigSystem::CachedRecord(ConfigKey key) { return Cached().records[key]; }

void ConfigSystem::AddConfigValueProvider(ValueProvider provider) {
  // Must not run from inside a provider, as the insertion would invalidate the loop in
  // GetConfigDataValue.
  Providers().insert(Providers().begin(), std::move(provider));
}

std::optional<std::string> ConfigSystem::GetConfigDataValue(ConfigKey key) {
  for (const ValueProvider& provider : Providers()) {
    // An empty text is still an answer and ends the search; only nullopt passes the key on to the
    // next provider.
    if (auto value = provider(key)) return value;
  }
  Log::Error("Config key {} not found in config", key);
  return std::nullopt;
}

std::optional<std::string> ConfigSystem::GetLocalConfigDataValue(ConfigKey key) {
  const LocalConfigItem* item = FindLocal(key);
  return item ? std::optional(item->value) : std::nullopt;
}

std::optional<ConfigType> ConfigSystem::GetConfigType(ConfigKey key) {
  const LocalConfigItem* item = FindLocal(key);
  return item ? std::optional(item->type) : std::nullopt;
}

std::optional<float> ConfigSystem::GetConfigMinimum(ConfigKey key) {
  const LocalConfigItem* item = FindLocal(key);
  return item ? item->minimum : std::nullopt;
}

// Changes the entry in place, and only after the new value has passed. The caches are left alone,
// so a value already read would stay as it was.
bool ConfigSystem::OverrideLocalDefault(ConfigKey key, std::string value) {
  LocalConfigItem* item = FindLocal(key);
  std::string error;
  if (!item || !ConfigDataValidator::TryValidate(item->key, value, error)) return false;
  item->value = std::move(value);
  return true;
}

void ConfigSystem::DebugConfigValues() {
  // Asks the providers directly, so the log can differ from what the getters still hold in their
  // caches.
  for (ConfigKey key : EnumValues<ConfigKey>()) Log::Info("{}: {}", key, GetConfigDataValue(key).value_or(""));
}

void ConfigCacheSystem::Initialize() {
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) { ResetCaches(); });
}

// Destroys the cached records too, so no reference from CachedRecord may be kept across this call.
void ConfigCacheSystem::ResetCaches() { Cached() = {}; }

}  // namespace belay::inline config
