#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace belay::inline engine {

using Action = std::function<void()>;

// Calls a completion, if there is one, on a copy: it may replace or destroy the original.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> completion, Args&&... args) {
  if (completion) completion(std::forward<Args>(args)...);
}

// Empties a stored completion, then calls it: it runs at most once.
template <class... Params, class... Args>
void InvokeOnce(std::function<void(Params...)>& completion, Args&&... args) {
  Invoke(std::exchange(completion, nullptr), std::forward<Args>(args)...);
}

enum class Subscription : uint64_t { None };

// The part of Event that does not depend on its arguments.
class EventBase {
 public:
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  void Unsubscribe(Subscription subscription);
  // Removes every handler of that owner.
  void Unsubscribe(Owner owner);
  void Clear();
  bool HasSubscribers() const;

 protected:
  struct Slot {
    Owner owner;
    Subscription id;
    std::function<void(void* arguments)> call;
    int rank;
    bool removed = false;
  };

  constexpr EventBase() = default;
  ~EventBase();

  // After every handler of the same or a lower rank.
  Subscription Add(Owner owner, std::function<void(void*)> call, int rank);
  void Dispatch(void* arguments) const;

 private:
  void RemoveIf(const std::function<bool(const Slot&)>& matches);

  std::vector<std::shared_ptr<Slot>> _slots;
};

// Handlers run in subscription order, or by rank where one is given. During a raise, one that is added waits for the
// next raise and one that is removed is skipped. An exception from a handler is logged and the others still run.
template <class... Args>
class Event : public EventBase {
 public:
  constexpr Event() = default;

  static constexpr int kLastRank = std::numeric_limits<int>::max();

  template <class F>
  Subscription Subscribe(Owner owner, F handler, int rank = kLastRank) {
    return Add(
        owner,
        [handler = std::move(handler)](void* arguments) mutable {
          std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
        },
        rank);
  }

  void Raise(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    Dispatch(&arguments);
  }
};

}  // namespace belay::inline engine
