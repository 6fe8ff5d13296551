#pragma once

#include "economy/lives/life_screen_parameters.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

class ShopItem;

// Shows the lives and sells more: a refill for coins, one for an ad, or a day without limit.
class LifeScreen : public BaseScreen {
 public:
  Handle<VanuButton> buyLifeWithCoinButton;
  Handle<VanuButton> buyLifeWithRewardedButton;
  Handle<VanuButton> closeButton;
  Handle<ShopItem> unlimitedLifeShopItem;
  Handle<Text> headerText;
  Handle<Text> bottomText;
  Handle<Text> timerText;
  Handle<Text> buyLifeButtonHeartText;
  Handle<Text> buyLifeButtonCoinText;
  Handle<Text> unlimitedLifeDescriptionText;
  Handle<Node> timerContainer;
  Handle<Node> lifeBarFrame;
  Handle<Node> unlimitedLifeFrame;
  Handle<Node> unlimitedLifeContainer;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void OnEnable() override;
  void UpdateTexts();
  void BuyWithCoins();
  void BuyWithAd();
  void Close();
  // Goes into the level if that is where the player was heading, or else shows the new state.
  bool EnterGameplayOrRefresh();

  LifeScreenParameters _parameters;
};

void RegisterLifeViews();

}  // namespace belay::economy
