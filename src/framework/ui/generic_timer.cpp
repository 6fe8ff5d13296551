/*
 * Asks the subclass before each one-second wait, so the label is filled as soon as the routine
 * runs, and loops until its WhileEnabled scope ends it.
 */
#include "framework/ui/generic_timer.h"

#include "engine/text/text.h"

namespace belay::inline framework {

Routine GenericTimer::Refresh() {
  for (;;) {
    const Reading reading = Decide();
    if (reading.state == EventTimeState::Active || reading.alwaysShowText) {
      timeText->SetText(reading.text);
    } else {
      timeText->SetText(reading.state == EventTimeState::NotStarted ? "START" : "ENDED");
    }
    co_await Seconds(1);
  }
}

}  // namespace belay::inline framework
