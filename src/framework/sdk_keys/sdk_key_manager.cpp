/*
 * Looks up the game's SDK values by enum name in a JSON table, which is read on first need and
 * then kept. Lookup, checks and the masked dump reach it through Table(), and rows are found by
 * their text, so the table's keys must match the enum names exactly. With no table, a lookup gives
 * nullopt, ProcessSDKKeys gives false, and the data check and the dump do nothing more.
 */
#include "framework/sdk_keys/sdk_key_manager.h"

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "framework/services/system_info.h"
#include "sdk/services.h"

namespace belay::inline framework {
namespace {

constexpr std::string_view kAndroid = "Android";
constexpr std::string_view kIos = "iOS";

// A file named by the setting is the sole source: if it can't be read, the bundled table is not
// tried.
std::optional<SDKKeyDataContainer> LoadTable() {
  const std::string file = sdk::Setting("SDK_KEYS");
  const std::optional<std::string> text = file.empty() ? Resources::FindText("SDKKeyData") : ReadFile(file);
  try {
    if (text) return FromJson<SDKKeyDataContainer>(*text);
    Log::Error("SDK Key Data not found in Resources, check SDK Key window");
  } catch (const JsonError&) {
    // The parser's message would quote the keys.
    Log::Error("[SDK Key Manager] SDKKeyData is malformed");
  }
  return std::nullopt;
}

// Once read it stays for the run, so a value never changes after it was handed out.
const std::optional<SDKKeyDataContainer>& Table() {
  static std::optional<SDKKeyDataContainer> table;
  // A failed load leaves this empty, so the next call reads again and logs again.
  if (!table) table = LoadTable();
  return table;
}

// Null when there is no table or no such row. With duplicate keys the first row wins.
const SDKKeyData* FindRow(SDKSettingsKey key) {
  if (!Table()) return nullptr;
  const auto row = std::ranges::find(Table()->Items, EnumName(key), &SDKKeyData::key);
  return row != Table()->Items.end() ? &*row : nullptr;
}

// False, and logged, when the row claims a value for that platform and has none.
bool CheckValue(const SDKKeyData& row, std::string_view platform) {
  const bool lacks =
      platform == kIos ? row.hasIosValue && row.iosValue.empty() : row.hasAndroidValue && row.androidValue.empty();
  if (lacks) Log::Error("[SDK Key Manager] No {} value found for key: {}", platform, row.key);
  return !lacks;
}

// An empty value stays empty in the log, so a missing one still shows, and the fixed mask hides
// the length too.
const char* Masked(const std::string& value) { return value.empty() ? "" : "********"; }

}  // namespace

std::optional<std::string> SDKKeyManager::GetValueForKey(SDKSettingsKey key) {
  const SDKKeyData* row = FindRow(key);
  if (!row) return std::nullopt;
  // A row that claims a value but holds an empty one gives "", not nullopt.
  if (row->hasAndroidValue) return row->androidValue;
  Log::Error("[SDK Key Manager] Error getting value for key: {}, Android value requested on non-Android platform", key);
  return std::nullopt;
}

void SDKKeyManager::CheckForData() {
  if (FrameworkChecker::IsInFramework() || !Table()) return;
  for (const SDKSettingsKey key : EnumValues<SDKSettingsKey>()) {
    if (const SDKKeyData* row = FindRow(key)) {
      CheckValue(*row, kIos);
      CheckValue(*row, kAndroid);
    }
  }
}

SDKKeyDataContainer SDKKeyManager::GetDefaultSDKKeyDataContainer() {
  SDKKeyDataContainer table;
  for (const SDKSettingsKey key : EnumValues<SDKSettingsKey>()) table.Items.push_back({EnumName(key), true, true});
  return table;
}

// First each enum name needs a row, then each row, even one that no enum name matches, must back
// its claims.
bool SDKKeyManager::ProcessSDKKeys() {
  if (!Table()) return false;
  for (const SDKSettingsKey key : EnumValues<SDKSettingsKey>()) {
    if (FindRow(key)) continue;
    Log::Error("[SDK Key Manager] No data found for key: {}. Save SDK Manager window to fix it", key);
    return false;
  }
  return std::ranges::all_of(Table()->Items,
                             [](const SDKKeyData& row) { return CheckValue(row, kAndroid) && CheckValue(row, kIos); });
}

void SDKKeyManager::DebugSDKKeys() {
  if (!Table()) return;
  for (const SDKKeyData& row : Table()->Items) {
    Log::Info("Key: {}, Android: {}, iOS: {}, hasAndroid: {}, hasIos: {}", row.key, Masked(row.androidValue),
              Masked(row.iosValue), row.hasAndroidValue, row.hasIosValue);
  }
}

}  // namespace belay::inline framework
