#pragma once

#include "competitions/ui/success/board_climb.h"
#include "competitions/ui/success/cargo_gift_box.h"
#include "competitions/ui/success/league_level_success_screen_parameters.h"
#include "competitions/ui/success/level_success_rewards_plate.h"
#include "framework/events/level_event_handler_name.h"
#include "meta/presentation/curved_collect.h"
#include "views/multiplier_gage.h"

namespace belay::competitions {

// What a won level earned. It ends once both its coin part and, during a tournament, its trophy part are over, by
// raising LevelSuccessFlowComplete; it is left open for the scene to take away.
class LeagueLevelSuccessScreen : public BaseScreen {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"LeagueLevelSuccessScreen"};
  static constexpr int COIN_MULTIPLIER = 2;
  // How high the cheering climbers leap above their place.
  static constexpr float kCheerJumpHeight = 36;

  Handle<Node> popup;
  Handle<Node> bannerSlot;
  Handle<Node> coinCounterIcon;
  Handle<LevelSuccessRewardsPlate> rewardsPlate;
  Handle<VanuButton> claimButton;
  Handle<VanuButton> coinMultiplierButton;
  Handle<Node> coinMultiplierCard;
  Handle<views::MultiplierGageVisual> multiplierGage;
  Handle<Text> multiplierCard;
  // Three, as their clips overlap.
  Handle<Animator> animator;
  Handle<Animator> multiplierAnimator;
  Handle<Animator> buttonAnimator;
  // The variant without a tournament has none of these.
  Handle<BoardClimb> climb;
  Handle<Image> boardBackground;
  Handle<LeagueLeaderboardCargoGiftBox> giftBox;
  // The climber that cheers beneath the coin counter, which a raised pop-up must not push into it.
  Handle<Node> cornerClimber;

  static void RegisterToGameEventHub();

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void OnLateUpdate() override;

  // Events of the clips.
  void OnScreenOpenAnimationComplete();
  void OnMultiplierAnimationOver();

 private:
  bool IsMultiplied() const;
  void ShowBannerAndPlacePopup();
  void PlayMultiplierCard();
  void StartClimb();
  void PlayCollectAnimations();
  void PlayCoinAnimation();
  void OnCoinArrived(int index);
  void OnCoinMultiplierButtonClicked();
  void SetButtonsInteractable(bool interactable);
  void PlayCoinDoubling();
  void OnClaimButtonClicked();
  void CloseScreen(bool isTrophyAnimation);
  void OnEndFlowComplete();
  // Up to the reward in all, however the coins' arrivals and the end interleave.
  void ReleaseCoins(int amount);

  LeagueLevelSuccessScreenParameters _parameters;
  std::optional<meta::CurvedCollectData> _trophyFlight;
  Tween _counterPulse;
  // How far the pop-up sits below its place to keep its team clear of the coin counter.
  float _teamDrop = 0;
  bool _isClaimButtonClicked = false;
  bool _isTrophyAnimationOver = false;
  bool _isCoinAnimationOver = false;
  bool _isEndFlowTriggered = false;
  // What the counter has been let show. The end releases the rest, as the flight can be cut short.
  int _releasedCoins = 0;
};

// Without a type, the variant that has no board.
void BuildLeagueLevelSuccessScreen(Node& root, std::optional<TournamentType> type);

}  // namespace belay::competitions
