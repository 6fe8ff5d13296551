#include "economy/purchases/base_iap_platform.h"

#include "economy/purchases/iap_helper.h"
#include "economy/purchases/subscription_helper.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/startup/initializer.h"
#include "framework/time/date_time_utils.h"

namespace belay::economy {
namespace {

using sdk::StoreTransaction;

constexpr PersistedItem<std::string> kGrantedTransactions{"GrantedStoreTransactions", "[]"};
constexpr float kReconnectSeconds = 10;
// How long the store may keep the player waiting. Time spent on its sheet does not count.
constexpr float kPatienceSeconds = 8;

struct PriceFormat {
  std::string_view code, before, after;
};

constexpr PriceFormat kPriceFormats[] = {{"USD", "$", ""},   {"CAD", "$", ""},   {"AUD", "$", ""},   {"NZD", "$", ""},
                                         {"EUR", "€", ""},   {"GBP", "£", ""},   {"JPY", "¥", ""},   {"KRW", "₩", ""},
                                         {"ILS", "₪", ""},   {"TRY", "₺", ""},   {"CHF", "₣", ""},   {"RUB", "", "₽"},
                                         {"SEK", "", " kr"}, {"NOK", "", " kr"}, {"DKK", "", " kr."}};

struct Platform {
  std::optional<std::vector<sdk::StoreProduct>> products;
  // The purchase that the player is waiting for.
  std::optional<IAPTrack> request;
  Handle<Node> overlay;
  Lifetime wait;
  // A look at the store's books that is under way.
  Lifetime recheck;
};

Platform& State() {
  static Platform platform;
  return platform;
}

const sdk::StoreProduct* FindProduct(const std::string& id) {
  if (!State().products) return nullptr;
  const auto product = std::ranges::find(*State().products, id, &sdk::StoreProduct::id);
  return product == State().products->end() ? nullptr : &*product;
}

// As the store writes a price: digits, with a point among them or not.
bool IsPlainDecimal(std::string_view text) {
  const auto points = std::ranges::count(text, '.');
  const auto digits = std::ranges::count_if(text, [](char each) { return each >= '0' && each <= '9'; });
  return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

// A price that is no positive number would be shown as it stands and charged: such a product is not offered.
std::vector<sdk::StoreProduct> OnSale(const std::vector<sdk::StoreProduct>& products) {
  std::vector<sdk::StoreProduct> offered;
  for (const sdk::StoreProduct& product : products) {
    const std::optional<double> price = IsPlainDecimal(product.price) ? ParseDouble(product.price) : std::nullopt;
    if (price > 0.0) {
      offered.push_back(product);
    } else {
      Log::Error("[store] {} is not offered: its price \"{}\" is no positive number", product.id, product.price);
    }
  }
  return offered;
}

std::vector<std::string> GrantedIds() {
  return PersistenceManager::GetRecord<std::vector<std::string>>(kGrantedTransactions);
}

void HideOverlay() {
  if (State().overlay && !State().request) State().overlay->Destroy();
}

IAPTrack TakeRequest() {
  State().wait.Renew();
  return *std::exchange(State().request, std::nullopt);
}

void FailRequest() {
  const IAPTrack request = TakeRequest();
  HideOverlay();
  Invoke(request.OnPurchaseComplete, IAPResultType::Fail);
}

void Recheck();

Routine GiveUpOnSilence() {
  for (float waited = 0; waited < kPatienceSeconds; waited += Time::DeltaTime(TimeBase::Real)) {
    co_await NextFrame();
    if (sdk::Store::IsSheetOpen()) waited = 0;
  }
  FailRequest();
  // The player may have paid before the store fell silent.
  Recheck();
}

// Until it is confirmed the store delivers a purchase again at each start, so a grant that was never saved is not lost.
// Saved is not enough: a power cut can still take back a commit that has not reached the disk.
Routine ConfirmOnceSaved(StoreTransaction transaction) {
  if (transaction.confirmed) co_return;
  Preferences::SaveDurably();
  while (!Preferences::IsDurable(kGrantedTransactions.Key)) co_await NextFrame();
  sdk::Store::Confirm(transaction.id);
}

// False when this transaction was granted before: the store may tell of one purchase more than once.
bool Grant(const StoreTransaction& transaction, const IAPTrack& track) {
  std::vector<std::string> granted = GrantedIds();
  if (std::ranges::count(granted, transaction.id)) return false;
  granted.push_back(transaction.id);
  PersistenceManager::SetRecord(kGrantedTransactions, granted);
  StartRoutine(kForever, ConfirmOnceSaved(transaction));
  BaseIAPPlatform::ProcessItemBought(track);
  return true;
}

// For a purchase whose answer nobody waits for. One that the catalogue lacks stays with the store until it is back.
void Deliver(const StoreTransaction& transaction) {
  const IAPDataItem* item = IAPHelper::FindItem(transaction.productId);
  const sdk::StoreProduct* product = FindProduct(transaction.productId);
  if (!item || !product) return Log::Error("[store] {} is paid for but not on sale", transaction.productId);
  // Found on the books before the store's answer came: the player waiting for it is the one to be told, and to show it.
  const bool isAwaited = State().request && State().request->Product.id == transaction.productId;
  if (isAwaited && !transaction.confirmed && !std::ranges::count(GrantedIds(), transaction.id)) {
    (void)Grant(transaction, TakeRequest());
    return;
  }
  (void)Grant(transaction, {.CurrentPurchaseUuid = NewGuid(),
                            .PurchaseSource = transaction.payload,
                            .Product = *product,
                            .IsRestore = transaction.confirmed,
                            .BoughtItem = *item});
}

bool HasEnded(const StoreTransaction& transaction) {
  return transaction.expiry != 0 && transaction.expiry <= WallClock::Seconds();
}

void DeliverMissing(const std::vector<StoreTransaction>& transactions) {
  const std::vector<std::string> granted = GrantedIds();
  for (const StoreTransaction& transaction : transactions) {
    if (std::ranges::count(granted, transaction.id)) {
      StartRoutine(kForever, ConfirmOnceSaved(transaction));
    } else if (!transaction.confirmed || !HasEnded(transaction)) {
      Deliver(transaction);
    }
  }
}

// Ids that the store no longer lists are done with. Only at the first look, when no purchase of this run can be missing
// from a list that was made a moment before it.
void ForgetSettled(const std::vector<StoreTransaction>& transactions) {
  std::vector<std::string> granted = GrantedIds();
  std::erase_if(granted,
                [&](const std::string& id) { return !std::ranges::count(transactions, id, &StoreTransaction::id); });
  PersistenceManager::SetRecord(kGrantedTransactions, granted);
}

// A subscription that has ended is still paid up to its last second.
void SettleSubscriptions(const std::vector<StoreTransaction>& transactions) {
  std::map<IAPItemType, StoreTransaction> latest;
  for (const StoreTransaction& transaction : transactions) {
    const IAPDataItem* item = IAPHelper::FindItem(transaction.productId);
    if (item && item->IsSubscription()) latest[item->EnumValue] = transaction;
  }

  std::vector<std::pair<IAPItemType, int64_t>> dueTimes;
  for (const auto& [id, each] : latest) {
    dueTimes.emplace_back(id, HasEnded(each) ? each.expiry : DateTimeUtils::GetSecondsSinceEpochUTC());
  }
  SubscriptionHelper::ProcessSubscriptionsOnInit(dueTimes);
  for (const auto& [id, each] : latest) {
    if (HasEnded(each)) SubscriptionHelper::RemoveSubscription(id);
  }
}

// A payment whose answer was lost on the way is still on the store's books. Looking there again grants it now rather
// than at the next start; until the store answers, it looks again now and then.
void Recheck() {
  if (!State().products) return;
  State().recheck.Renew();
  const Owner pending = State().recheck;
  CallAfter(pending, kReconnectSeconds, Recheck, TimeBase::Real);
  sdk::Store::Connect([pending](const sdk::StoreAccount& account) {
    if (!pending.IsAlive()) return;
    State().recheck.Renew();
    DeliverMissing(account.transactions);
  });
}

void Connect() {
  if (State().products) return;
  CallAfter(kForever, kReconnectSeconds, Connect, TimeBase::Real);
  sdk::Store::Connect([](const sdk::StoreAccount& account) {
    if (State().products) return;
    State().products = OnSale(account.products);
    ForgetSettled(account.transactions);
    DeliverMissing(account.transactions);
    SettleSubscriptions(account.transactions);
    BaseIAPPlatform::OnPricesKnown.Raise();
  });
}

}  // namespace

void BaseIAPPlatform::Init() {
  Initializer::RegisterInitializationCompleteCallback(InitializableType::Config, Connect);
  // The player may have finished paying in the store while the game was away.
  Application::OnPause.Subscribe(kForever, [](bool paused) {
    if (!paused) Recheck();
  });
}

void BaseIAPPlatform::Purchase(IAPTrack request) {
  const sdk::StoreProduct* product = FindProduct(request.BoughtItem.GetNameWithPrefix());
  if (!product || State().request) return Invoke(request.OnPurchaseComplete, IAPResultType::Fail);

  request.CurrentPurchaseUuid = NewGuid();
  request.Product = *product;
  State().request = request;
  if (!State().overlay) State().overlay = Templates::Instantiate(kOverlayTemplate, Scenes::PersistentRoot());
  StartRoutine(State().wait, GiveUpOnSilence());

  const auto onResult = [wait = Owner(State().wait)](std::optional<StoreTransaction> transaction) {
    if (!transaction) {
      if (wait.IsAlive()) FailRequest();
      return;
    }
    if (!wait.IsAlive()) return Deliver(*transaction);
    const IAPTrack request = TakeRequest();
    if (Grant(*transaction, request)) return;
    // A look at the store's books got there first and granted it.
    HideOverlay();
    Invoke(request.OnPurchaseComplete, IAPResultType::Success);
  };
  sdk::Store::Purchase({product->id, request.BoughtItem.ProductType, request.PurchaseSource}, onResult);
}

void BaseIAPPlatform::ProcessItemBought(const IAPTrack& track) {
  const IAPDataItem& item = track.BoughtItem;
  if (item.ProcessingType == IAPDataItemProcessingType::Custom) {
    Invoke(IAPCustomProcessors::GetCustomProcessor(item.EnumValue), track.IsRestore);
  } else {
    ProcessInventoryRewards(track);
  }
  IAPHelper::TriggerOnItemBought(track);
  if (item.IsSubscription()) SubscriptionHelper::ProcessSubscriptionPurchase(item.EnumValue, track.IsRestore, track);
  HideOverlay();
  Invoke(track.OnPurchaseComplete, IAPResultType::Success);
}

void BaseIAPPlatform::ProcessInventoryRewards(const IAPTrack& track) {
  std::vector<RewardData> rewards = track.BoughtItem.Rewards;
  if (track.IsRestore) {
    std::erase_if(rewards,
                  [](const RewardData& each) { return !InventoryHelper::GetDataItem(each.Type).isRestorable; });
  }
  InventoryHelper::AddInventoryItems(rewards, "iap-" + track.PurchaseSource, track.BoughtItem.GetNameWithPrefix());
}

std::string BaseIAPPlatform::GetPriceString(IAPItemType type) {
  const auto* product = State().products ? FindProduct(IAPHelper::RequireItem(type).GetNameWithPrefix()) : nullptr;
  return product ? FormatPrice(*product) : "---";
}

std::string BaseIAPPlatform::FormatPrice(const sdk::StoreProduct& product) {
  const auto* format = std::ranges::find(kPriceFormats, product.isoCurrencyCode, &PriceFormat::code);
  if (format == std::end(kPriceFormats)) return product.price;
  return fmt::format("{}{}{}", format->before, product.price, format->after);
}

}  // namespace belay::economy
