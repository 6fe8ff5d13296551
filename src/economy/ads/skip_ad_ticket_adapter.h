#pragma once

#include "engine/core/event.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::economy {

// The rules of the shop's one free ticket, which is for players who have not tried tickets by then.
class SkipAdTicketAdapter {
 public:
  static constexpr int FREE_START_LEVEL = 37;

  struct PersistedTypes {
    static constexpr PersistedItem<bool> SkipAdBoughtBeforeStartLevel{"SkipAdBoughtBeforeStartLevel", false};
    static constexpr PersistedItem<bool> FreeSkipAdTicketClaimed{"FreeSkipAdTicketClaimed", false};
  };

  static void RegisterToIAPHelper();
  static void OnSkipAdBought();
  static bool ShouldShowFreeOnShop();
  static void AfterClaimFreeTicketClaimed();

  static inline constinit Event<> OnFreeTicketClaimed;
};

}  // namespace belay::economy
