#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace belay::inline engine {
class Text;
}

namespace belay::inline framework {

// A countdown label that asks its subclass for the time once a second.
class GenericTimer : public Component {
 public:
  enum class EventTimeState { NotStarted, Active, Ended };

  struct Reading {
    EventTimeState state;
    std::string text;
    // In place of "START" and "ENDED" too.
    bool alwaysShowText = false;
  };

  Handle<Text> timeText;

 protected:
  virtual Reading Decide() = 0;
  void OnEnable() override { StartRoutine(WhileEnabled(), Refresh()); }

 private:
  Routine Refresh();
};

}  // namespace belay::inline framework
