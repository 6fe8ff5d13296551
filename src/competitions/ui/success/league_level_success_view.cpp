/*
 * Builds the nodes and clips of the level-complete screen and hands them to the screen component
 * through its handles. With a tournament type it adds the board, the gift and a team behind the
 * title; without one it shows a larger team and leaves those handles empty, which the screen reads
 * as having no trophy part. Clip events call back into the screen and carry its flow forward, so
 * their names and times matter to it.
 */
#include "competitions/ui/league_look.h"
#include "competitions/ui/success/league_level_success_screen.h"
#include "competitions/ui/success/success_screen_banner.h"
#include "framework/inventory/inventory_tracker.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"
#include "views/banner_safe_area.h"
#include "views/confetti_player.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;

constexpr float kBoardHeight = 700;
constexpr Vec2 kButtonSize{430, 210};

// Three climbers, jumping for joy in turn. Answers the one on the left.
Node& AddCheeringTeam(Node& stage, float height) {
  // OnLateUpdate takes away the present leap and adds this same height, so both must use one
  // constant.
  constexpr float kJump = LeagueLevelSuccessScreen::kCheerJumpHeight;
  const auto add = [&](Hue hue, float x, float size, float period) -> Node& {
    Node& climber = AddImage(stage, InHue("board/climber_cheer", hue), Vec2(0.8f, 1) * size).GetNode();
    // Lowers the smaller climbers so that the feet share a line: at a height of 440 the side ones
    // are 369.6 tall and sit 35.2 lower. Their periods differ, so the jumps drift out of step.
    climber.At(x * height, (size - height) / 2);
    Animate(
        climber,
        Clip("Jump").MoveY(climber, {{0, 0}, {period / 2, kJump, Ease::OutQuad}, {period, 0, Ease::InQuad}}).Looping());
    return climber;
  };
  Node& left = add(Hue::Blue, -0.66f, height * 0.84f, 0.62f);
  add(Hue::Red, 0.66f, height * 0.84f, 0.7f);
  add(Hue::Yellow, 0, height, 0.54f);
  return left;
}

void AddHeroTeam(const Popup& popup) {
  Node& stage = popup.content.AddChild("Hero").Sized(kPopupInnerWidth, 500);
  AddShine(stage, 860);
  AddCheeringTeam(stage, 440);
}

// The board takes the hero's place, so the team cheers from behind the title.
void AddBoard(LeagueLevelSuccessScreen& screen, const Popup& popup) {
  Node& stage = popup.panel.AddChild("Team").At(kTop, 0, 190);
  // Out of the panel's layout, the team can stand at its top edge without pushing the content
  // down.
  stage.ignoresLayout = true;
  stage.SetSiblingIndex(0);
  // The left one, as the coin counter is docked at the top left. Setting this handle also switches
  // on the watch in OnLateUpdate.
  screen.cornerClimber = AddCheeringTeam(stage, 330);

  Node& well = AddWell(popup.content, {kPopupInnerWidth + 30, kBoardHeight});
  screen.boardBackground = well.Get<Image>();
  screen.climb = AddBoardClimb(well.AddChild("Board").Stretched({.top = 12, .bottom = 12}));
  screen.giftBox = AddCargoGiftBox(well);
}

void AddButtons(LeagueLevelSuccessScreen& screen, Node& content) {
  Node& row = AddRow(content, 36);
  screen.coinMultiplierButton = views::AddAdButton(row, "WatchAd", "x2 " + Inline("items/currency_1"), kButtonSize);
  screen.claimButton = AddButton(row, "Claim", {.text = "Claim", .size = kButtonSize});
  Node& doubling = screen.coinMultiplierButton->GetNode();
  Node& claim = screen.claimButton->GetNode();

  // Starts at scale 0, unseen until the doubling clip pops it in. The doubling coins fly from this
  // node.
  Node& card = AddImage(doubling, "items/currency_pack_3", {240, 240}).GetNode().Scaled(0);
  Node& face = FaceOf(*screen.coinMultiplierButton);
  screen.coinMultiplierCard = card;
  screen.buttonAnimator = row.Add<Animator>()
                              .Add(PopOut(claim).With(PopOut(doubling)).Named("Disappear"))
                              .Add(Clip("SuccessButtonCoinMultiplier").With(FadeOut(face)).With(PopIn(card)));
}

// The card leaps off the gauge and slams into the rewards.
void AddMultiplier(LeagueLevelSuccessScreen& screen, Node& rewards) {
  screen.multiplierGage = views::AddMultiplierGage(rewards);
  Node& gage = screen.multiplierGage->GetNode();
  screen.multiplierCard = AddBadge(gage, "", Hue::Purple, 170);
  Node& card = PlateOf(*screen.multiplierCard).Scaled(0);
  // The card grows and rises for about 0.3 seconds, then shrinks, falls and moves 290 to the left.
  // The three tracks end together at 0.7, when the event hides the card and multiplies the
  // amounts.
  screen.multiplierAnimator =
      rewards.Add<Animator>().Add(Clip("MultiplierCard")
                                      .Active(card, true)
                                      .Scale(card, {{0, 0}, {0.3f, 1.4f, Ease::OutBack}, {0.7f, 0.7f, Ease::InQuad}})
                                      .MoveY(card, {{0, 0}, {0.35f, 130, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}})
                                      .MoveX(card, {{0.3f, 0}, {0.7f, -290, Ease::InQuad}})
                                      .At(0.7f, [&screen] { screen.OnMultiplierAnimationOver(); }));
}

}  // namespace

void BuildLeagueLevelSuccessScreen(Node& root, std::optional<TournamentType> type) {
  auto& screen = root.Add<LeagueLevelSuccessScreen>();
  const Popup popup =
      AddPopup(root, {.title = "Level Complete!", .hue = type ? HueOf(*type) : Hue::Blue, .closable = false});
  screen.popup = popup.panel;
  // The content gets its children in the order of these calls: the hero if there is no type, the
  // rewards, the board if there is one, and the buttons.
  if (!type) AddHeroTeam(popup);
  screen.rewardsPlate = AddRewardsPlate(popup.content);
  Node& rewards = screen.rewardsPlate->GetNode();
  AddMultiplier(screen, rewards);
  if (type) AddBoard(screen, popup);
  AddButtons(screen, popup.content);

  Node& area = *popup.panel.Parent();
  screen.bannerSlot =
      views::AddBannerSafeArea(area).AddChild("BannerSlot").Docked(kBottom, 0, 16).Sized(kSuccessBannerSize);
  Text& coins = AddCounter(area, "items/currency_1", "");
  coins.GetNode().Add<InventoryTracker>(InventoryItemType::Currency1);
  // The coins fly to this icon, and OnLateUpdate measures its parent to keep the team clear.
  screen.coinCounterIcon = PlateOf(coins).Docked(kTopLeft, 70, -90).Find("Icon");
  AddConfettiShow(root);

  const Clip open = Punch(rewards, 1.12f).At(0.3f, [&screen] { screen.OnScreenOpenAnimationComplete(); });
  // The name is chosen by the type here but by the climb handle in Prepare. The two agree because
  // AddBoard, which sets the handle, runs for a type alone.
  screen.animator = root.Add<Animator>()
                        .Add(Clip(open).Named(type ? "LeagueLevelCompleteAnim" : "LevelCompleteAnimNoLeague"))
                        .Add(Shake(popup.panel, 12).Named("LeagueLevelCompleteShake"));
}

}  // namespace belay::competitions
