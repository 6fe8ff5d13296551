/*
 * Writes one kind's count into a text, as a time for timed kinds. OnCreate has to find the text
 * before OnEnable registers, since registering calls back at once.
 */
#include "framework/inventory/inventory_tracker.h"

#include "engine/text/text.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/time/date_time_utils.h"

namespace belay::inline framework {

void InventoryTracker::OnCreate() {
  _trackingText = GetNode().Get<Text>();
  if (!_trackingText) Log::Error("[inventory] {} has a tracker but no text", GetNode().name);
}

void InventoryTracker::OnEnable() {
  InventoryHelper::RegisterTracker(WhileEnabled(), type, [this](int amount) { OnTrigger(amount); });
}

void InventoryTracker::OnTrigger(int amount) {
  // Without a text, the error logged in OnCreate is the only sign.
  if (!_trackingText) return;
  _trackingText->SetText(InventoryHelper::IsTimedItem(type) ? DateTimeUtils::GetSecondsString(amount)
                                                            : std::to_string(amount));
}

}  // namespace belay::inline framework
