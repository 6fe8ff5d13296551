/*
 * Opens and closes a booster's popup by playing animator clips when BoosterController reports that
 * its booster was selected or deselected.
 */
#pragma once

#include "engine/animation/animator.h"
#include "gameplay/boosters/booster_controller.h"

namespace belay::gameplay {

// Open while its booster is selected.
class BoosterPopup final : public Component {
 public:
  BoosterPopup(BoosterType boosterType, Animator& animator) : _boosterType(boosterType), _animator(animator) {}

 protected:
  void OnEnable() override {
    // The subscription lasts only while the component is enabled. The bubble is therefore hidden
    // through its `visible` flag and its node left active; a disabled popup would miss the change
    // that should open it.
    BoosterController::OnBoosterStateChanged.Subscribe(WhileEnabled(),
                                                       [this](BoosterType type, BoosterStateChange change) {
                                                         if (type != _boosterType) return;
                                                         if (IsSelected(change.newState))
                                                           return _animator->Play("BoosterPopupOpen");
                                                         // Changes between two unselected states, such as
                                                         // Exhausted to Available, play nothing.
                                                         if (IsSelected(change.oldState))
                                                           _animator->Play("BoosterPopupClose");
                                                       });
  }

 private:
  BoosterType _boosterType;
  Handle<Animator> _animator;
};

}  // namespace belay::gameplay
