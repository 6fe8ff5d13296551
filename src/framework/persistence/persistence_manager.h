#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/record.h"

namespace belay::inline framework {

// A saved value's key and default. A module declares each of its values once:
//   struct PersistedTypes {
//     static constexpr PersistedItem<int> Lives{"Lives", 5};
//     static constexpr PersistedItem<std::string> History{"History", "[]"};
//   };
template <class T>
struct PersistedItem {
  std::string_view Key;
  std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> DefaultValue{};
};

// Reads and writes saved values. There is no save step.
class PersistenceManager {
 public:
  static int Get(const PersistedItem<int>& item);
  // Epoch seconds and what else may pass 32 bits; a value saved as an int reads the same.
  static int64_t Get(const PersistedItem<int64_t>& item);
  static bool Get(const PersistedItem<bool>& item);
  static float Get(const PersistedItem<float>& item);
  static std::string Get(const PersistedItem<std::string>& item);
  // Nothing where the value is missing, or stored as anything but a bool, which is logged as damage.
  static std::optional<bool> Find(const PersistedItem<bool>& item);

  static void Set(const PersistedItem<int>& item, int value);
  static void Set(const PersistedItem<int64_t>& item, int64_t value);
  static void Set(const PersistedItem<bool>& item, bool value);
  static void Set(const PersistedItem<float>& item, float value);
  static void Set(const PersistedItem<std::string>& item, std::string_view value);

  // The text of a record, for a feature that reads it by itself: as Get, but text stored empty is logged as damage.
  static std::string GetRecordText(const PersistedItem<std::string>& item);

  // A record or container kept as JSON. Text that is malformed or stored empty (which is logged), reads as the
  // item's default, or as T{} when the item has none.
  template <class T>
  static T GetRecord(const PersistedItem<std::string>& item) {
    for (const std::string& text : {GetRecordText(item), std::string(item.DefaultValue)}) {
      if (text.empty()) continue;
      try {
        return FromJson<T>(text);
      } catch (const JsonError& error) {
        ReportMalformed(item.Key, error);
      }
    }
    return T{};
  }

  template <class T>
  static void SetRecord(const PersistedItem<std::string>& item, const T& record) {
    Set(item, ToJson(record));
  }

  static bool GetFortuneWheelTutorialShown();
  // Deletes every key and quits.
  static void ResetAllData();

 private:
  // Logs, once per key, that a saved record is damaged and what it reads as instead.
  static void ReportMalformed(std::string_view key, const JsonError& error);
};

}  // namespace belay::inline framework
