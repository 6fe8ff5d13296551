#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/storage/database.h"
#include "engine/storage/repair.h"
#include "sdk/services.h"
#include "sdk/sheet.h"
#include "sdk/store.h"

namespace belay::sdk {
namespace {

using OnResult = std::function<void(std::optional<StoreTransaction>)>;

constexpr const char* kLedgerFile = "store.json";
constexpr float kPaymentSeconds = 0.4f;
constexpr int64_t kDaySeconds = 86400;

struct Listing {
  std::string id;
  std::string price;
  // A subscription's term; 0 is for life. It does not renew.
  int days = 0;
  BELAY_RECORD(id, price, days);
};

struct PriceList {
  std::string currency;
  std::vector<Listing> listings;
  BELAY_RECORD(currency, listings);
};

const PriceList& Prices() {
  static const auto prices = Resources::Load<PriceList>("StandIns/StorePrices").value_or(PriceList{});
  return prices;
}

Handle<Node>& Sheet() {
  static Handle<Node> sheet;
  return sheet;
}

using Ledger = std::vector<StoreTransaction>;

bool WriteLedger(const Ledger& ledger) {
  return WriteFile(Application::DataFolder() / kLedgerFile, ToJson(ledger, true));
}

// The whole objects of a JSON array that may be cut short or damaged further on, in order.
std::vector<std::string_view> WholeObjects(std::string_view array) {
  std::vector<std::string_view> objects;
  int depth = 0;
  size_t start = 0;
  for (size_t at = 0; at < array.size(); ++at) {
    const char each = array[at];
    if (each == '"') {
      // Past the string, whose quotes and backslashes inside are escaped.
      while (++at < array.size() && array[at] != '"') at += array[at] == '\\';
    } else if (each == '{' || each == '[') {
      if (depth++ == 1 && each == '{') start = at;
    } else if (each == '}' || each == ']') {
      if (--depth == 1 && each == '}') objects.push_back(array.substr(start, at - start + 1));
    }
  }
  return objects;
}

// Keeps a copy of the damaged books beside them, then replaces them with every purchase that can still be read.
Ledger Mend(const std::string& text, const std::string& damage) {
  Ledger ledger;
  for (const std::string_view object : WholeObjects(text)) {
    try {
      ledger.push_back(FromJson<StoreTransaction>(object));
    } catch (const JsonError&) {
      // Lost here, and still in the copy kept aside.
    }
  }
  std::string kept;
  try {
    Repair repair(Application::DataFolder() / kLedgerFile);
    const std::filesystem::path aside = repair.SetAside("");
    repair.Replace("", ToJson(ledger, true));
    repair.Finish();
    kept = fmt::format(" and was kept as {}", aside.filename().string());
  } catch (const DatabaseError& error) {
    // The books stay as they are, and are mended at the next reading.
    kept = fmt::format(" and could not be mended ({})", error.what());
  }
  std::vector<std::string> pending;
  for (const StoreTransaction& each : ledger) {
    if (!each.confirmed) pending.push_back(fmt::format("{} ({})", each.id, each.productId));
  }
  Log::Error("[store stand-in] {} is damaged ({}){}; the purchases not yet delivered that it still holds: {}",
             kLedgerFile, damage, kept, pending.empty() ? "none" : fmt::format("{}", fmt::join(pending, ", ")));
  return ledger;
}

Ledger ReadLedger() {
  const std::optional<std::string> text = ReadStandInFile(kLedgerFile);
  if (!text) return {};
  try {
    return FromJson<Ledger>(*text);
  } catch (const JsonError& error) {
    return Mend(*text, error.what());
  }
}

bool IsOwned(const std::string& productId) {
  return std::ranges::any_of(ReadLedger(), [&](const StoreTransaction& each) {
    return each.productId == productId && each.type != ProductType::Consumable &&
           (each.expiry == 0 || each.expiry > WallClock::Seconds());
  });
}

// The purchase is on the books before the game hears of it, so a kill in between loses nothing.
void Charge(const StoreOrder& order, const Listing& listing, const OnResult& onResult) {
  const StoreTransaction transaction{
      .id = NewGuid(),
      .productId = order.productId,
      .type = order.type,
      .payload = order.payload,
      .expiry = listing.days > 0 ? WallClock::Seconds() + listing.days * kDaySeconds : 0};
  Ledger ledger = ReadLedger();
  ledger.push_back(transaction);
  // What the books hold is paid for, even when the disk failed only in making it last.
  const bool paid = GetHealth(Service::store) != ServiceHealth::fail &&
                    (WriteLedger(ledger) || std::ranges::count(ReadLedger(), transaction.id, &StoreTransaction::id));
  Journal(Service::store, paid ? "charged" : "declined",
          {{"product", order.productId}, {"transaction", transaction.id}});
  const auto answer = [=](bool) { onResult(paid ? std::optional(transaction) : std::nullopt); };
  AnswerLater(Service::store, answer, kPaymentSeconds);
}

void AskPlayer(const StoreOrder& order, const Listing& listing, const OnResult& onResult) {
  const std::string term = listing.days > 0 ? fmt::format(" for {} days", listing.days) : "";
  Sheet() = ShowSheet({.name = "StoreSheet",
                       .title = fmt::format("{} {}{}", listing.price, Prices().currency, term),
                       .body = "This is a pretend purchase. You get the goods, and no money moves.",
                       .buttons = {{"ConfirmPurchase", "Buy", [=] { Charge(order, listing, onResult); }},
                                   {"Close", "Cancel", [=] { onResult(std::nullopt); }}}});
}

}  // namespace

void Store::Connect(std::function<void(const StoreAccount&)> onReady) {
  Journal(Service::store, "connect");
  AnswerLater(Service::store, [onReady](bool ok) {
    if (!ok) return;
    StoreAccount account{.transactions = ReadLedger()};
    for (const Listing& listing : Prices().listings) {
      account.products.push_back({listing.id, listing.price, Prices().currency});
    }
    onReady(account);
  });
}

void Store::Purchase(StoreOrder order, OnResult onResult) {
  Journal(Service::store, "purchase", {{"product", order.productId}});
  AnswerLater(Service::store, [order, onResult](bool ok) {
    const auto listing = std::ranges::find(Prices().listings, order.productId, &Listing::id);
    if (!ok || listing == Prices().listings.end() || IsOwned(order.productId)) return onResult(std::nullopt);
    AskPlayer(order, *listing, onResult);
  });
}

void Store::Confirm(const std::string& transactionId) {
  Journal(Service::store, "confirm", {{"transaction", transactionId}});
  AnswerLater(Service::store, [transactionId](bool ok) {
    Ledger ledger = ReadLedger();
    const auto entry = std::ranges::find(ledger, transactionId, &StoreTransaction::id);
    if (!ok || entry == ledger.end()) return;
    entry->confirmed = true;
    if (entry->type == ProductType::Consumable) ledger.erase(entry);
    WriteLedger(ledger);
  });
}

bool Store::IsSheetOpen() { return static_cast<bool>(Sheet()); }

}  // namespace belay::sdk
