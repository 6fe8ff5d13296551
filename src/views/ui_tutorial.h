#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::views {

// An overlay on a screen that stays until the next press anywhere, or until a given button is clicked.
class UITutorial : public Component {
 public:
  void EnableTutorial(Action onClosed, VanuButton* targetButton = nullptr);
  void DisableTutorial();
  bool IsForced() const { return static_cast<bool>(_targetButton); }

 protected:
  void OnUpdate() override;

 private:
  Action _onTutorialClosed;
  Handle<VanuButton> _targetButton;
};

}  // namespace belay::views
