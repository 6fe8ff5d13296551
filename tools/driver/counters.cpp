/*
 * Checks that item counts agree with the inventory's stored ones, both those InventoryHelper gives
 * and those that labels in the scene show. CheckCounters compares them frame by frame until they
 * match or eight seconds of frames have passed.
 */
#include "driver/counters.h"

#include "driver/sight.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/inventory/inventory_tracker.h"

namespace belay::driver {
namespace {

constexpr int kLongestFlightFrames = 8 * kFramesPerSecond;

std::vector<std::string> WrongCounters() {
  std::vector<std::string> wrong;
  const auto compare = [&](InventoryItemType type, int shown) {
    const int stored = InventoryHelper::GetInventoryItem(type);
    if (shown != stored) wrong.push_back(fmt::format("{} shows {} for {}", type, shown, stored));
  };
  for (const InventoryDataItem& item : InventoryDataItems()) {
    compare(item.name, InventoryHelper::GetInventoryItem(item.name, true));
  }
  for (const InventoryTracker* tracker : Scenes::Root().GetAllInChildren<InventoryTracker>()) {
    const Text* label = tracker->GetNode().Get<Text>();
    // Timed items are left out, and so is a label whose text does not parse as a number.
    if (!label || !tracker->IsActiveAndEnabled() || InventoryHelper::IsTimedItem(tracker->type)) continue;
    if (const std::optional<int> shown = ParseInt(label->PlainText())) compare(tracker->type, *shown);
  }
  return wrong;
}

}  // namespace

bool IsMenuQuiet() {
  return Scenes::CurrentName() == "Menu" && !IsSceneChanging() && OpenScreenNames().empty() && CanTap("Play");
}

void CheckCounters(Driver& game) {
  for (int frame = 0; frame < kLongestFlightFrames; ++frame, game.Step()) {
    if (WrongCounters().empty()) return;
  }
  // A mismatch counts only at a quiet menu; if a screen or another scene has come up meanwhile, it
  // is let go.
  if (IsMenuQuiet()) throw DriverError(Join(WrongCounters(), ", "));
}

}  // namespace belay::driver
