/*
 * Offers each load, failed load and show to the ad networks in a fixed order until one accepts.
 * Networks put their functions into the slots for a type and network, and Route walks those slots,
 * skipping networks that are switched off. Initialize runs the start actions first, so that
 * networks can fill their slots before the first loads go out.
 */
#include "economy/ads/external_networks_adapter.h"

#include <algorithm>
#include <map>

#include "config/config_system.h"
#include "economy/ads/ad_manager.h"
#include "economy/ads/ad_manager_adapter.h"
#include "framework/startup/initializer.h"

namespace belay::economy {
namespace {

using Adapter = AdManagerExternalNetworksAdapter;

constexpr InitializableType kSelf = InitializableType::AdManagerExternalNetworksAdapter;
// This order sets the priority, not the order of the enum's values. Default comes last, as the
// fallback when the others decline.
constexpr Network kExternalNetworksLoadOrder[] = {Network::BidFloor, Network::HeaderBidding, Network::Default};

std::map<Network, Action>& StartActions() {
  static std::map<Network, Action> actions;
  return actions;
}

bool IsSwitchedOn(Network network) {
  if (network == Network::Default) return true;
  return ConfigSystem::GetBool(network == Network::HeaderBidding ? ConfigKey::PreBidAdsEnabled
                                                                 : ConfigKey::BidFloorEnabled);
}

// Asks the networks in order until one takes the matter on.
bool Route(AdType type, const std::function<bool(const Adapter::Slots&)>& takes) {
  return Initializer::IsInitCompleted(kSelf) && std::ranges::any_of(kExternalNetworksLoadOrder, [&](Network network) {
           return IsSwitchedOn(network) && takes(Adapter::SlotsOf(type, network));
         });
}

}  // namespace

void Adapter::AddSelf() {
  Initializer::AddToInitializables({kSelf,
                                    {InitializableType::ABTesting, InitializableType::InAppAdvertisement},
                                    Initialize,
                                    InitializationMode::UnHoldLoadingScreen});
}

void Adapter::Initialize(const InitializeCallback& callback) {
  for (const auto& [network, start] : StartActions()) {
    if (IsSwitchedOn(network)) Invoke(start);
  }
  // Must come before the loads below, because TryLoadAd refuses until this start-up counts as
  // completed.
  callback(kSelf);
  for (const AdType type : EnumValues<AdType>()) TryLoadAd(type);
}

void Adapter::RegisterExternalNetwork(Network network, Action start) { StartActions()[network] = std::move(start); }

// The first lookup creates empty slots, which Route's callers treat as a refusal. References into
// the map stay valid as more entries are added.
Adapter::Slots& Adapter::SlotsOf(AdType type, Network network) {
  static std::map<std::pair<AdType, Network>, Slots> slots;
  return slots[{type, network}];
}

bool Adapter::TryLoadAd(AdType type) {
  // Owning no-ads stops every load but the rewarded one, which the player asks for.
  if (!Initializer::IsInitCompleted(kSelf) || (type != AdType::Rewarded && AdManagerAdapter::IsNoAd())) return false;
  AdManager::OnLoadTrigger(type);
  return Route(type, [](const Slots& slots) { return slots.load && slots.load(); });
}

bool Adapter::TryLoadOnLoadFailed(AdType type, const std::string& adUnitId, const sdk::AdError& error) {
  return Route(type, [&](const Slots& slots) { return slots.loadFail && slots.loadFail(adUnitId, error); });
}

std::optional<std::string> Adapter::TryShowAd(AdType type) {
  std::optional<std::string> adUnitId;
  // The assignment is also the test: a network that returns no ad unit leaves adUnitId empty, and
  // the search moves on.
  Route(type, [&](const Slots& slots) { return slots.show && (adUnitId = slots.show()); });
  return adUnitId;
}

}  // namespace belay::economy
