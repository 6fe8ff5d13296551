/*
 * Declares the component behind a booster button. The bar's builder fills the public handles, and
 * outside code reads State() and asks for a recheck through RefreshState, while the state itself
 * changes only in SetState.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"
#include "gameplay/boosters/booster_data.h"

namespace belay::gameplay {

// One booster on the bar: locked, in or out of stock, selected, or playing.
class BoosterButton final : public Component {
 public:
  static constexpr float ConsecutiveClickDisableDuration = 0.7f;

  explicit BoosterButton(BoosterData data) : _data(data) {}

  Handle<Animator> tooltipAnimator;
  Handle<Text> tooltipText;
  Handle<VanuButton> boosterButton;
  Handle<VanuButton> popupCloseButton;
  // By state number.
  std::vector<Handle<Node>> stateVisuals;

  const BoosterData& Data() const { return _data; }
  BoosterButtonState State() const { return _state; }
  // With both flags false this is a plain recheck. Only isPlayFinished lets the button leave
  // Playing while its level is open.
  void RefreshState(bool isClicked, bool isPlayFinished) { SetState(CalculateNewState(isClicked, isPlayFinished)); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  BoosterButtonState CalculateNewState(bool isClicked, bool isPlayFinished) const;
  void SetState(BoosterButtonState state);
  void InitTimed();
  void OnBoosterClicked();
  void OnLockClicked();
  // False when the player was sent to the shop instead.
  bool BuyOne();
  void OnBoosterUsed(BoosterType type);
  // Takes back the raised sorting that OnStart gives the button on its opening level.
  void RemoveCanvasForInfoScreen() { GetNode().sorting.reset(); }
  bool HasFreeUse() const { return _isTimedActive && !_isTimedUsed; }

  BoosterData _data;
  // None lasts until the first refresh, whose change then brings up the first visual.
  BoosterButtonState _state = BoosterButtonState::None;
  bool _isTimedActive = false;
  // Never cleared, so after the free use this button takes further uses from stock.
  bool _isTimedUsed = false;
  // Empty until the first tap, which is therefore never refused as too early.
  std::optional<double> _lastClickedTime;
};

}  // namespace belay::gameplay
