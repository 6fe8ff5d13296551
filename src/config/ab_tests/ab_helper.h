#pragma once

#include "config/config_key.h"

namespace belay::inline config {

struct ABTestVariant;

// Puts the player in at most one new A/B test per start, for good, and lets the variant's tunables win over all others.
// The tests come only from this run's fetch. A `name` is a test's unique name.
class ABHelper {
 public:
  static constexpr const char* REMOTE_CONFIG_KEY = "new_ab_system_2";

  static void InitBeforeLoad();

  static std::optional<std::string> GetABValue(ConfigKey key);

  // "key:name:version:data version:variant" for each assigned test, joined by "$". The fields read -1 when none is
  // assigned, and -2 without test data.
  static std::string GetABStatusString();
  // Of the first assigned test, or "-1" or "-2" as above.
  static std::string GetActiveABVariant();

  // 0 for an empty list.
  static int GetWeightedRandomVariant(const std::vector<ABTestVariant>& variants);

  static std::string GetABPersistenceKey(const std::string& name) { return "abtest_" + name; }
  static std::string GetFixedRandomValueKey(const std::string& name) { return "abtest_" + name + "_random_value"; }
  // -1 when not assigned.
  static int GetVariantId(const std::string& name);
  static void SetABVariantId(const std::string& name, int value);
  static bool IsValueAssignedForAB(const std::string& name) { return GetVariantId(name) >= 0; }

  // For testers: the variant of the test that the player was last assigned to.
  static int ABVariant();
  static void SetABVariant(int value);
  static void DebugAbTests();
};

}  // namespace belay::inline config
