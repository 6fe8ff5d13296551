#pragma once

#include <map>

#include "economy/endgame/level_failed_screen_parameters.h"
#include "engine/core/parameters.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

BELAY_ENUM(CoinEgoSource, CoinEgoButton, EgoScreenBanner);

// The level-fail screen. It offers to go on with more time, answers each "no thanks" with the next thing that the
// player would lose, and ends in the retry view. Every decision goes out on the event hub.
class EndGameOfferScreen : public BaseScreen {
 public:
  struct FailReasonLook {
    Handle<Node> container;
    std::string headerText;
    std::string coinButtonText;
    std::string rewardedButtonText;
    // Puts the granted amount before the buttons' texts.
    bool hasMoveReward = true;
  };

  std::map<LevelFailReason, FailReasonLook> failReasons;
  // By level type name. A key without an entry shows none.
  std::map<std::string, Handle<Node>> visuals;
  bool ForceShowNormal = false;
  Handle<Text> FailHeaderText;

  // The offer.
  Handle<Node> EndGameOffer;
  Handle<VanuButton> CoinedEGOButton;
  Handle<Text> CoinedEndGameOfferButtonText;
  Handle<Text> EGOCoinPrice;
  Handle<VanuButton> RewardedEGOButton;
  Handle<Text> RewardedEndGameOfferButtonText;
  Handle<VanuButton> NoThanksButton;
  Handle<VanuButton> ExitButton;
  Handle<Node> failWarningContainer;
  Handle<Node> currentBannerContainer;

  // The retry view.
  Handle<Node> RetryScreen;
  Handle<VanuButton> RetryButton;
  Handle<VanuButton> SkipButton;
  Handle<VanuButton> FreeSkipButton;
  // Shown with every fail: with no connection, neither retry nor skip leads anywhere.
  Handle<VanuButton> HomeButton;

  static int GetEgoRewardedStartAttempt();
  static int GetFailSkipStartAttempt();
  virtual std::vector<std::string> GetEgoUseAnalyticsParameters() const;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void ShowOffer();
  void ShowBanner();
  void ShowVisuals();
  void ShowRetryView();
  void DestroyFailWarning();

  void OnCoinEndGameOfferButtonClicked(CoinEgoSource source);
  void OnRewardedEndGameOfferButtonClicked();
  void OnNoThanks();
  void OnRetry();
  void OnSkipForAd();
  void Skip();
  void OnHome();

  // Runs the action unless the ad fails; the screen's other choices wait meanwhile.
  void AcceptForAd(std::string triggerId, Action onWatched);
  void OpenShop();
  // To the life screen or the pre-booster screen, where one of them stands in for the retry view.
  void GiveWayToNextScreen();
  std::string SpendSource() const;
  Parameters AcceptParameters(EGOAcceptType type, int amount) const;

  LevelFailedScreenParameters _fail;
  bool _isRewarded = false;
  bool _canSkip = false;
  int _currentFailWarningIndex = 0;
  Handle<Node> _currentFailWarning;
  // From a choice until it has fallen through, or for good once it has been granted.
  bool _isAcceptButtonClicked = false;
  Lifetime _noThanksDelay;
};

void RegisterEndGameViews();

}  // namespace belay::economy
