#pragma once

#include "engine/core/routine.h"
#include "engine/text/text.h"
#include "framework/inventory/reward_data.h"
#include "framework/ui/vanu_button.h"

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

 protected:
  void OnCreate() override;
  void OnEnable() override { CheckClaim(); }

 private:
  Routine CountDown();
  void ShowChest(std::vector<RewardData> rewards);

  RoutineHandle _countdown;
};

}  // namespace belay::economy
