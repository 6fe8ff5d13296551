/*
 * Shows an overlay and closes it by one of two routes: a click on the target button or, without a
 * target, the next press.
 */
#include "views/ui_tutorial.h"

#include "engine/input/input.h"

namespace belay::views {

void UITutorial::EnableTutorial(Action onClosed, VanuButton* targetButton) {
  // Drops the listener on an earlier target, which could otherwise still close the overlay.
  if (_targetButton) _targetButton->RemoveListener(this);
  GetNode().SetActive(true);
  _onTutorialClosed = std::move(onClosed);
  _targetButton = targetButton;
  if (targetButton) targetButton->AddListener(this, [this] { DisableTutorial(); });
}

void UITutorial::DisableTutorial() {
  if (_targetButton) _targetButton->RemoveListener(this);
  GetNode().SetActive(false);
  InvokeOnce(_onTutorialClosed);
}

void UITutorial::OnUpdate() {
  if (!_targetButton && Input::WasPointerPressed()) DisableTutorial();
}

}  // namespace belay::views
