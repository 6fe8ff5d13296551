/*
 * Tracks what decides the shop's free ticket. Purchases reach OnSkipAdBought through the shop
 * event, and two persisted flags, for an early purchase and for a claim, each withdraw the offer
 * for good.
 */
#include "economy/ads/skip_ad_ticket_adapter.h"

#include "economy/purchases/iap_helper.h"
#include "framework/debug/debug_options.h"
#include "framework/inventory/inventory_helper.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy {

void SkipAdTicketAdapter::RegisterToIAPHelper() {
  constexpr InventoryItemType kTicket = InventoryItemType::SkipAdTicket;
  IAPHelper::OnItemBought.Subscribe(kForever, [](const IAPTrack& track) {
    if (track.BoughtItem.Grants(kTicket)) OnSkipAdBought();
  });
  DebugCategory::Named("Ads").AddInt(
      "SkipAdTicket", [] { return InventoryHelper::GetInventoryItem(kTicket); },
      [](int count) { InventoryHelper::SetInventoryItem(kTicket, count); });
}

void SkipAdTicketAdapter::OnSkipAdBought() {
  // A purchase at level index 36 sets the flag and forfeits the free ticket; one at 37 or later
  // leaves the offer standing.
  if (gameplay::LevelHelper::GetLevelIndex() >= FREE_START_LEVEL) return;
  PersistenceManager::Set(PersistedTypes::SkipAdBoughtBeforeStartLevel, true);
}

bool SkipAdTicketAdapter::ShouldShowFreeOnShop() {
  return gameplay::LevelHelper::GetLevelIndex() >= FREE_START_LEVEL &&
         !PersistenceManager::Get(PersistedTypes::SkipAdBoughtBeforeStartLevel) &&
         !PersistenceManager::Get(PersistedTypes::FreeSkipAdTicketClaimed);
}

void SkipAdTicketAdapter::AfterClaimFreeTicketClaimed() {
  // Saved before the event, so a listener that asks ShouldShowFreeOnShop already gets false.
  PersistenceManager::Set(PersistedTypes::FreeSkipAdTicketClaimed, true);
  OnFreeTicketClaimed.Raise();
}

}  // namespace belay::economy
