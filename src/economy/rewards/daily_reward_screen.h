#pragma once

#include "economy/rewards/daily_reward_helper.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"
#include "meta/flow/flow_item.h"

namespace belay::economy {

// One day of the calendar.
class DailyRewardItem : public Component {
 public:
  Handle<Text> dayText;
  Handle<Text> amountText;
  Handle<Image> rewardImage;
  // Its claim clips end by calling OnClaimEnd.
  Handle<Animator> animator;
  // Independent motions played beside the animator's: the last day's starburst.
  std::vector<Handle<Animator>> layers;
  Handle<VanuButton> claimButton;

  // `diff` is the distance from today's: below 0 for a day that has been claimed.
  void Prepare(int day, int diff, const DailyRewardItemData& data);
  void Claim(Action onComplete);
  void OnClaimEnd() { InvokeOnce(_onClaimComplete); }

 private:
  // On whichever of the animator and its layers has that state.
  void Play(std::string_view state);

  bool _isGiftBox = false;
  bool _isLife = false;
  Action _onClaimComplete;
};

class DailyRewardScreen : public OnCompleteScreen {
 public:
  std::vector<Handle<DailyRewardItem>> items;
  Handle<VanuButton> claimButton;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void OnClaimButtonClicked();

  int _dayIndexToClaim = 0;
  RewardData _rewardToClaim;
};

class DailyRewardFlowItem : public meta::IFlowItem {
 public:
  void Process(Action onComplete) override;
};

void BuildDailyRewardScreen(Node& root);

}  // namespace belay::economy
