/*
 * Keeps one process-wide list of platforms and fans calls out to it through CallPlatforms, which
 * guards each platform's call by itself. The event methods funnel into the three-argument
 * SendEvent, so that is the one place where an event is logged. Calls are not held back: a
 * platform added later does not get the earlier ones.
 */
#include "analytics/analytics.h"

#include <typeinfo>

#include "engine/core/log.h"

namespace belay::inline analytics {
namespace {

std::vector<std::shared_ptr<IAnalyticsPlatform>>& Platforms() {
  static std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms;
  return platforms;
}

template <class Call, class... Args>
void CallPlatforms(Call call, const Args&... args) {
  // The size is read again on each turn and the list is indexed, since a call that adds a platform
  // may reallocate the vector, which would invalidate iterators.
  for (size_t i = 0; i < Platforms().size(); ++i) CallGuarded(std::mem_fn(call), *Platforms()[i], args...);
}

}  // namespace

void Analytics::AddPlatform(std::shared_ptr<IAnalyticsPlatform> platform) {
  // Taken before the move below empties the pointer. With typeid on the dereferenced objects,
  // their actual classes are compared, not the interface.
  const IAnalyticsPlatform& added = *platform;
  const auto isSameClass = [&](const auto& other) { return typeid(*other.get()) == typeid(added); };
  if (std::ranges::none_of(Platforms(), isSameClass)) Platforms().push_back(std::move(platform));
}

void Analytics::SendEvent(std::string_view eventName, const Parameters& parameters,
                          const Parameters& customParameters) {
  CallPlatforms(&IAnalyticsPlatform::SendEvent, eventName, parameters, customParameters);
  Log::Info("[analytics] Event logged: {}", eventName);
}

void Analytics::SendEvent(std::string_view eventName, const Parameters& parameters) {
  SendEvent(eventName, parameters, parameters);
}

void Analytics::SendFTUEEvent(std::string_view step, int index) {
  SendEvent("ftue_step", {{"step_name", step}, {"index", index}});
}

void Analytics::SetUserId(std::string_view id) { CallPlatforms(&IAnalyticsPlatform::SetUserId, id); }

void Analytics::OnExceptionCaught(std::string_view message) {
  CallPlatforms(&IAnalyticsPlatform::HandleException, message);
}

void Analytics::DeleteAnalyticsData() { CallPlatforms(&IAnalyticsPlatform::DeletePlatformData); }

void Analytics::UpdatePlatforms(float deltaTime) { CallPlatforms(&IAnalyticsPlatform::Update, deltaTime); }

}  // namespace belay::inline analytics
