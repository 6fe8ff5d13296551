#pragma once

#include "driver/counters.h"
#include "driver/play.h"
#include "economy/shop/shop_item.h"
#include "engine/scene/scenes.h"
#include "support/scenario.h"

namespace belay::test {

inline bool IsWinStreakIntroOpen() {
  return IsScreenOpen("WinStreakEventIntroScreen") || IsScreenOpen("WinStreakEventIntroScreenNight");
}

// Taps the win-streak event's join, which costs an ad, and sits the ad out before closing it.
inline void JoinWinStreakEvent(Driver& game) {
  game.Tap("WatchAd");
  // A skip ticket, when there is one, joins without an ad.
  game.Until("the ad's reward", [] { return ShowsText("Close to collect your reward.") || !IsWinStreakIntroOpen(); });
  if (CanTap("AdSheet/Close")) game.TapWhenReady("AdSheet/Close");
  game.Until("the run's start", [] { return !IsWinStreakIntroOpen(); });
}

// As driver::Play, but joining every event that is free and the win-streak event for an ad, and checking the counters
// at each quiet menu.
inline void PlayKeenly(Driver& game, int levels) {
  for (int level = 0; level < levels; ++level) {
    driver::PressOnUntil(game, "a level", [&] {
      if (CanTap("Join")) game.Tap("Join");
      if (IsWinStreakIntroOpen() && CanTap("WatchAd")) JoinWinStreakEvent(game);
      if (driver::IsMenuQuiet()) driver::CheckCounters(game);
      return driver::IsBoardReady();
    });
    driver::Play(game, 1);
  }
}

// From a quiet menu, looks round the shop as a player who spends nothing might: opens the free chest when it is free,
// and leaves. Answers whether the shop had a special offer on show.
inline bool VisitShop(Driver& game) {
  game.TapWhenReady("Shop");
  game.UntilScreen("ShopScreen");
  // Its buttons take presses once it has come in.
  game.UntilButton("ShopScreen/Close");
  const std::vector<economy::SpecialOfferShopItem*> rows =
      Scenes::Root().GetAllInChildren<economy::SpecialOfferShopItem>();
  const bool hasOffer = std::ranges::any_of(rows, [](const auto* row) { return row->IsActiveAndEnabled(); });
  if (CanTap("OpenFree")) {
    game.Tap("OpenFree");
    game.UntilScreen("FreeChestScreen");
    driver::PressOnUntil(game, "the shop",
                         [] { return driver::OpenScreenNames() == std::vector<std::string>{"ShopScreen"}; });
  }
  game.TapWhenReady("Close");
  game.Until("the menu", driver::IsMenuQuiet);
  return hasOffer;
}

}  // namespace belay::test
