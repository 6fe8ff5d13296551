/*
 * Plays a bidding network that journals each request and answers it on a real-time delay, with
 * "house_bid" when the service is healthy and "no_bid" otherwise.
 */
#include "engine/core/routine.h"
#include "sdk/header_bidding.h"
#include "sdk/services.h"

namespace belay::sdk {

void HeaderBidding::Initialize(std::string_view appId) {
  // Only the presence of the app id is journalled, not the id.
  Journal(Service::bidding, "initialize", {{"has_app_id", !appId.empty()}});
}

void HeaderBidding::SetMediationPlatform(std::string_view name) {
  Journal(Service::bidding, "mediation_platform", {{"name", name}});
}

void HeaderBidding::Load(const BidRequest& request, Answer onAnswer) {
  constexpr float kTimeoutSeconds = 5;
  Journal(Service::bidding, "request",
          {{"video", request.isVideo}, {"width", request.width}, {"height", request.height}, {"slot", request.slotId}});
  // An auction has a deadline, so a silent network ends in an error too.
  const ServiceHealth health = GetHealth(Service::bidding);
  // Health is read once, at the request, so a change while the answer is pending does not alter
  // the result.
  const bool ok = health == ServiceHealth::ok;
  CallAfter(
      kForever, health == ServiceHealth::silent ? kTimeoutSeconds : 0.05f,
      [ok, onAnswer = std::move(onAnswer)] { onAnswer(ok, ok ? "house_bid" : "no_bid"); }, TimeBase::Real);
}

}  // namespace belay::sdk
