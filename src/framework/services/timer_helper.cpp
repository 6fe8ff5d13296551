/*
 * Runs one endless routine that raises a shared event after each second, to which owners subscribe
 * and unsubscribe.
 */
#include "framework/services/timer_helper.h"

#include "engine/core/routine.h"

namespace belay::inline framework {
namespace {

constinit Event<> timerEvent;

Routine Tick() {
  for (;;) {
    co_await Seconds(1);
    timerEvent.Raise();
  }
}

}  // namespace

// The static starts the routine on the first call only, so repeated calls don't double the ticks.
void TimerHelper::Init() { [[maybe_unused]] static const RoutineHandle ticking = StartRoutine(kForever, Tick()); }

void TimerHelper::RegisterToTimer(Owner owner, Action action) { timerEvent.Subscribe(owner, std::move(action)); }

void TimerHelper::UnregisterFromTimer(Owner owner) { timerEvent.Unsubscribe(owner); }

}  // namespace belay::inline framework
