/*
 * Shared steps for tests that buy things: a scenario that starts in the menu, ways to open the
 * shop, and a purchase in two halves. Order stops at the store's sheet so that a test can change
 * stock or cancel there; Buy goes on to confirm and leaves the success screen.
 */
#pragma once

#include "driver/play.h"
#include "economy/shop/shop_screen_parameters.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "support/scenario.h"

namespace belay::test {

// A player far enough along to start in the menu.
struct Shopper : Scenario {
  // This replaces the whole list of preferences, so a test adds its own with push_back afterwards.
  explicit Shopper(int level = 5) { options.preferences = {fmt::format("MainLevelIndex={}", level)}; }
};

inline int Owned(InventoryItemType type) { return InventoryHelper::GetInventoryItem(type); }
inline int OwnedCoins() { return Owned(InventoryItemType::Currency1); }

inline void ReachMenu(Driver& game) {
  driver::PressOnUntil(game, "the menu", [] { return CanTap("Shop"); });
}

inline void OpenShop(Driver& game) {
  ReachMenu(game);
  game.TapWhenReady("Shop");
  game.Wait(0.5f);
}

// As another feature would.
inline void OpenShopFrom(Driver& game, std::string source, Action onPurchaseComplete = {},
                         std::vector<economy::ShopItemType> hidden = {}) {
  economy::ShopScreenParameters parameters;
  parameters.source = std::move(source);
  parameters.onPurchaseComplete = std::move(onPurchaseComplete);
  // With this set, the shop is gone after a purchase and the caller is back where it was.
  parameters.hideScreenAfterPurchase = true;
  parameters.shouldHideItems = std::move(hidden);
  ScreenManager::ShowScreen(ScreenType::ShopScreen, parameters);
  game.Wait(0.5f);
}

// Up to the store's sheet.
inline void Order(Driver& game, const std::string& button) {
  game.ScrollTo(button);
  game.TapWhenReady(button);
  game.UntilButton("ConfirmPurchase");
}

inline void Buy(Driver& game, const std::string& button) {
  Order(game, button);
  game.Tap("ConfirmPurchase");
  game.UntilScreen("PurchaseSuccess");
  game.TapWhenReady("Continue");
  game.Wait(0.3f);
}

}  // namespace belay::test
