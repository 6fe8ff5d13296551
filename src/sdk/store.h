#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"

namespace belay::sdk {

BELAY_ENUM(ProductType, Consumable, NonConsumable, Subscription);

struct StoreProduct {
  std::string id;
  // A decimal number, as the store writes it: "4.99".
  std::string price;
  std::string isoCurrencyCode;
};

struct StoreTransaction {
  std::string id;
  std::string productId;
  ProductType type{};
  // What the game attached to its request.
  std::string payload;
  // When a subscription ends, in UTC seconds; 0 is never.
  int64_t expiry = 0;
  // The game has confirmed that it gave the goods.
  bool confirmed = false;
  BELAY_RECORD(id, productId, type, payload, expiry, confirmed);
};

struct StoreAccount {
  std::vector<StoreProduct> products;
  // Every purchase that is not confirmed yet, and every one of a lasting product, oldest first.
  std::vector<StoreTransaction> transactions;
};

struct StoreOrder {
  std::string productId;
  ProductType type{};
  std::string payload;
};

// In-app purchases. The stand-in keeps the player's account in store.json in the data folder; no money moves.
class Store {
 public:
  // Does not call back unless it gets through.
  static void Connect(std::function<void(const StoreAccount&)> onReady);
  // Answers with nothing when the purchase is cancelled or fails.
  static void Purchase(StoreOrder order, std::function<void(std::optional<StoreTransaction>)> onResult);
  // Until this is called, the store lists the purchase again at every connection.
  static void Confirm(const std::string& transactionId);
  // The store is waiting for the player.
  static bool IsSheetOpen();
};

}  // namespace belay::sdk
