/*
 * Keeps handlers in a list sorted by rank, and each raise walks a copy of it. Removal both erases
 * a slot and marks it, and the mark is how a raise already under way knows to skip it.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace belay::inline engine {

EventBase::~EventBase() { Clear(); }

Subscription EventBase::Add(Owner owner, std::function<void(void*)> call, int rank) {
  static uint64_t lastId = 0;
  // Slots of dead owners are swept here; until then Dispatch and HasSubscribers pass over them.
  RemoveIf([](const Slot& slot) { return !slot.owner.IsAlive(); });
  // Adding rank 1 to ranks 0, 1, 1, 5 inserts just before the 5.
  const auto place = std::ranges::upper_bound(_slots, rank, {}, [](const auto& slot) { return slot->rank; });
  const auto slot =
      _slots.insert(place, std::make_shared<Slot>(Slot{owner, Subscription{++lastId}, std::move(call), rank}));
  return (*slot)->id;
}

void EventBase::Dispatch(void* arguments) const {
  // The snapshot also keeps the handlers alive should one of them destroy the event.
  const auto snapshot = _slots;
  for (const auto& slot : snapshot) {
    if (!slot->removed && slot->owner.IsAlive()) CallGuarded(slot->call, arguments);
  }
}

void EventBase::Unsubscribe(Subscription subscription) {
  RemoveIf([&](const Slot& slot) { return slot.id == subscription; });
}

void EventBase::Unsubscribe(Owner owner) {
  RemoveIf([&](const Slot& slot) { return slot.owner == owner; });
}

void EventBase::Clear() {
  RemoveIf([](const Slot&) { return true; });
}

bool EventBase::HasSubscribers() const {
  return std::ranges::any_of(_slots, [](const auto& slot) { return slot->owner.IsAlive(); });
}

void EventBase::RemoveIf(const std::function<bool(const Slot&)>& matches) {
  // An assignment, not a comparison: the flag stays readable through a snapshot's pointer after
  // the erase.
  std::erase_if(_slots, [&](const auto& slot) { return slot->removed = matches(*slot); });
}

}  // namespace belay::inline engine
