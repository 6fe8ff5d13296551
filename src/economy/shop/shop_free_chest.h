#pragma once

#include "engine/text/text.h"
#include "framework/inventory/reward_data.h"
#include "framework/ui/vanu_button.h"
#include "views/timer.h"

namespace belay::economy {

// The free chest's block at the top of the shop.
class ShopFreeChest : public Component {
 public:
  Handle<VanuButton> freeClaimButton;
  Handle<VanuButton> claimButton;
  Handle<Node> countdownContainer;
  Handle<Text> timeLeftToClaimText;
  Handle<Node> notification;

  void SetActivity(bool active);
  void FreeClaim();
  void Claim();
  void CheckClaim();
  // For the timer on the countdown's plate: it checks the claim again once the wait is over.
  views::Timer::Source Countdown();

 protected:
  void OnCreate() override;
  void OnEnable() override { CheckClaim(); }

 private:
  void ShowChest(std::vector<RewardData> rewards);
};

}  // namespace belay::economy
