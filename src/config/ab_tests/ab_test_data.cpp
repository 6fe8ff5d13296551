/*
 * Checks a fetched A/B record before use: first its overall size, then the config containers of
 * the tests that concern this build. The first failure ends the check and leaves its reason in
 * `error`.
 */
#include "config/ab_tests/ab_test_data.h"

namespace belay::inline config {

bool ABTestData::TryValidate(std::string& error) const {
  if (!Items) {
    error = "Items is null";
    return false;
  }
  size_t variants = 0;
  size_t items = 0;
  for (const ABTestItem& test : *Items) {
    variants += test.Variants.size();
    for (const ABTestVariant& variant : test.Variants) items += CountConfigItems(variant.ConfigItems);
  }
  // The totals span every test, including those that the loop below skips, so tests for another
  // build still count toward the bounds.
  if (!IsWithinBound(variants, kMostVariants, "variants", error) ||
      !IsWithinBound(items, kMostConfigItems, "config items", error)) {
    return false;
  }
  for (const ABTestItem& test : *Items) {
    if (IsForAnotherBuild(test.Conditions)) continue;
    for (const ABTestVariant& variant : test.Variants) {
      for (const RemoteConfigContainer& container : variant.ConfigItems) {
        if (!container.TryValidate(error)) return false;
      }
    }
  }
  return true;
}

}  // namespace belay::inline config
