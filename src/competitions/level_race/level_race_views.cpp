/*
 * Builds the node trees of the level race's screens and of its level-complete banner. Each builder
 * first adds its screen or banner component to the root, then creates the widgets and stores
 * handles to them in that component's public fields. Texts that depend on the race start empty and
 * are left for the component to fill. AddRacer, AddBoard and AddRacePopup hold what several views
 * share, so a change there shows in more than one place. The screens are reached through
 * RegisterLevelRaceViews, while the banner is built straight into a root that its caller supplies.
 */
#include "competitions/level_race/level_race_views.h"

#include "competitions/level_race/level_race_helper.h"
#include "competitions/level_race/level_race_screens.h"
#include "framework/screens/screen_manager.h"
#include "framework/time/date_time_utils.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"
#include "views/confetti_player.h"
#include "views/timer.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;

// The bots and the player: a board or banner has one tile for each.
constexpr int kRacerCount = LevelRaceHelper::kBotCount + 1;
// By place.
constexpr std::array kChests{"items/chest_big", "items/chest_medium", "items/chest_small"};
// Goes by the same places as kChests. The end screen loops over kChests and reads this with at(),
// which throws if this array is the shorter one.
constexpr std::array kWinnerHues{Hue::Yellow, Hue::Blue, Hue::Orange};

// Sizes and offsets of the parts of one racer tile. The constants below fill it by position, so a
// field that is moved or inserted here shifts their numbers without a compile error wherever the
// types still fit.
struct ItemLayout {
  Vec2 size;
  Vec2 avatarAt;
  float avatarSize;
  Vec2 medalAt;
  float medalSize;
  Vec2 nameAt;
  Vec2 nameBox;
  Vec2 nameAlignment;
  Vec2 barAt;
  Vec2 barSize;
};

// The name and the bar leave the right end of the row free for the chest that AddBoard places at x
// 368, so widening either one means checking that offset too.
constexpr ItemLayout kBoardRow{
    {kPopupInnerWidth, 190}, {-225, 6}, 140, {-372, 6}, 130, {85, 46}, {420, 70}, kLeft, {80, -26}, {430, 66}};
constexpr ItemLayout kBannerCard{{196, 284}, {0, 60},   120,     {-66, 104}, 84,
                                 {0, -28},   {170, 48}, kCenter, {0, -84},   {164, 54}};

// The component sits on the tile's own node, and its plate is the image that AddTile has already
// put there. Text sizes follow from the boxes: a board row's name is 70 * 0.72 = 50.4 and a banner
// card's is 48 * 0.72 = 34.56, so a new layout needs no font sizes of its own.
LevelRaceLeaderboardItem& AddRacer(Node& parent, const ItemLayout& layout) {
  Node& tile = AddTile(parent, Hue::Blue, layout.size);
  auto& item = tile.Add<LevelRaceLeaderboardItem>();
  item.plate = tile.Get<Image>();
  item.avatar = views::AddAvatar(tile, layout.avatarSize);
  item.avatar->GetNode().At(layout.avatarAt);
  // The tile is not told its place, so each one starts with the medal of place 0.
  item.medal = AddImage(tile, LevelRaceMedalSprite(0), Vec2(layout.medalSize));
  item.medal->GetNode().At(layout.medalAt);
  item.nameText = AddText(tile, "", Plain(layout.nameBox.y * 0.72f), layout.nameBox);
  // Racer names are shown literally; with rich text on, markup characters in a name would be read
  // as tags.
  item.nameText->richText = false;
  item.nameText->style.alignment = layout.nameAlignment;
  item.nameText->GetNode().At(layout.nameAt);
  item.slider = AddProgressBar(tile, layout.barSize, Hue::Orange);
  Node& bar = item.slider->GetNode().At(layout.barAt);
  // A child of the bar with the bar's size, so that the label moves with it.
  item.progressText = AddText(bar, "", Outlined(layout.barSize.y * 0.62f), layout.barSize);
  return item;
}

// Pops the racers in, first to last.
void AnimateStandings(Node& group) { Animate(group, PopInTurn(group.Children())); }

// Returns the items in the order of the rows, so an index into the result is a 0-based place.
LevelRaceItems AddBoard(Node& parent) {
  Node& column = AddColumn(parent, 14);
  LevelRaceItems items;
  for (int place = 0; place < kRacerCount; ++place) {
    items.push_back(AddRacer(column, kBoardRow));
    // Places 0 to 2 have a chest, and rows from place 3 on get none. std::ssize is signed, so it
    // compares cleanly with the int.
    if (place < std::ssize(kChests)) AddImage(items.back()->GetNode(), kChests[place], Vec2(130)).GetNode().At(368, 4);
  }
  // Has to follow the loop, because the group's children are looked up in this call.
  AnimateStandings(column);
  return items;
}

// The end screen passes false and takes no close button from the result, so the player moves on
// through its claim button or the success panel.
Popup AddRacePopup(Node& root, bool closable) {
  return AddPopup(root, {.title = "Level Race", .hue = Hue::Orange, .titleHue = Hue::Blue, .closable = closable});
}

Text& AddHeadline(Node& parent, float y) {
  Text& headline = AddText(parent, "", Outlined(96, Face(Hue::Yellow)), {kContentWidth, 280});
  headline.style.wraps = true;
  headline.GetNode().At(0, y);
  return headline;
}

void BuildIntroScreen(Node& root) {
  auto& screen = root.Add<LevelRaceIntroScreen>();
  const Popup popup = AddRacePopup(root, true);
  screen.closeButton = popup.close;

  // The climbers go under the picture's parent, so they are placed relative to the stage and not
  // to the popup.
  Node& stage = *AddHero(popup.content, "level_race/finish", 560).GetNode().Parent();
  for (const auto& [climber, x] :
       {std::pair{"board/climber_cheer_red", -310.0f}, {"board/climber_cheer_blue", 310.0f}}) {
    Node& figure = AddImage(stage, climber, {216, 270}).GetNode().At(x, -130);
    // The two sides get different values, 0.9 and 1.1, so that the figures do not bob in step.
    Animate(figure, Bob(figure, 24, x < 0 ? 0.9f : 1.1f));
  }
  Node& prizes = AddRow(popup.content, 24);
  for (int place = 0; place < std::ssize(kChests); ++place) {
    Node& well = AddWell(prizes, {270, 230});
    AddImage(well, kChests[place], Vec2(190)).GetNode().At(10, -4);
    AddImage(well, LevelRaceMedalSprite(place), Vec2(110)).GetNode().At(kTopLeft, 44, -44);
  }
  screen.descriptionText = AddText(popup.content, "", Paragraph(), {kPopupInnerWidth, 170});

  // Both buttons and the lock notice are built; which of them shows is for the screen component to
  // decide.
  screen.freeButton = AddButton(popup.content, "Join", {.text = "Join"});
  screen.adButton = views::AddAdButton(popup.content, "WatchAd", "Join");
  screen.screenLockText = AddLockNotice(popup.content);
  // The handle is to the plate behind the text, so hiding the panel hides the notice with it.
  screen.levelLockPanel = PlateOf(*screen.screenLockText);
}

void BuildLeaderboardScreen(Node& root) {
  auto& screen = root.Add<LevelRaceLeaderboardScreen>();
  const Popup popup = AddRacePopup(root, true);
  screen.backButton = popup.close;
  screen.timeLeftText = AddCounter(popup.content, "icons/clock", "", {380, 92});
  // The timer gets a function and not a finished string, so it can ask for the remaining time
  // afresh. The lambda captures nothing and so depends on no object of this screen.
  PlateOf(*screen.timeLeftText).Add<Timer>(*screen.timeLeftText, Timer::Source{.text = [] {
    return std::optional(DateTimeUtils::GetSecondsString(LevelRaceHelper::GetRemainingSeconds()));
  }});
  screen.descriptionText = AddText(popup.content, "", Paragraph(), {kPopupInnerWidth, 150});
  screen.Items = AddBoard(popup.content);
  screen.continueButton = AddButton(popup.content, "Continue", {.text = "Continue"});
}

// Starts inactive: the end screen makes one of these for each prize place, all in the same spot,
// so at most one should be switched on.
Node& AddWinnerImage(Node& parent, int place) {
  Node& winner = parent.AddChild("Winner").Inactive();
  AddShine(winner, 1500);
  Node& climber = AddImage(winner, InHue("board/climber_cheer", kWinnerHues.at(place)), {520, 650}).GetNode();
  Animate(climber.At(0, 130), Bob(climber, 36, 0.9f));
  Node& medal = AddImage(winner, LevelRaceMedalSprite(place), Vec2(340)).GetNode();
  Animate(medal.At(0, -360), Sway(medal));
  Animate(winner, PopIn(winner, 0.45f));
  return winner;
}

void BuildEndScreen(Node& root) {
  auto& screen = root.Add<LevelRaceLeaderboardEndScreen>();
  const Popup popup = AddRacePopup(root, false);
  screen.endText = AddText(popup.content, "", Paragraph(60), {kPopupInnerWidth, 170});
  screen.Items = AddBoard(popup.content);
  screen.successContinueButton = AddButton(popup.content, "Claim", {.text = "CLAIM"});
  screen.continueText = LabelOf(*screen.successContinueButton);

  // Hangs on the root, not in the popup's content, so that it can cover the whole popup. It stays
  // inactive until there is a prize to show.
  Node& panel = AddFill(root, kInk).GetNode().Named("SuccessPanel").Inactive();
  screen.successPanel = panel;
  for (int place = 0; place < std::ssize(kChests); ++place) {
    // Pushed in order of place, so the index is the place, and the list ends with the last prize.
    screen.successPanelWinnerImages.push_back(AddWinnerImage(panel, place));
  }
  AddConfettiShow(panel);
  screen.successText = AddHeadline(panel, 780);
  screen.fullScreenSuccessContinueButton = AddTapAnywhere(panel, "Continue", "Tap to continue");
  screen.successTaptoContinueText = LabelOf(*screen.fullScreenSuccessContinueButton).GetNode();
}

// Builds one inactive chest with its opening clip. The body grows to full size by 0.35, shakes
// until 0.8, shrinks to 0.85 at the moment of opening and springs back by 1.25.
LevelRaceClaimChest& AddChest(Node& parent, const std::string& sprite) {
  // The moment when the closed picture gives way to the open one. The shine, rewards, sound and
  // sparkles start from it as well, but the body's other keys are fixed numbers: this must stay
  // between 0.75 and 1.25 for the keys to remain in order.
  constexpr float kOpenTime = 0.95f;
  Node& root = parent.AddChild("Chest").At(0, -200).Inactive();
  auto& chest = root.Add<LevelRaceClaimChest>();
  Node& shine = AddShine(root, 1400);
  Node& body = root.AddChild("Body");
  Node& closed = AddImage(body, sprite, Vec2(600)).GetNode();
  Node& open = AddImage(body, sprite + "_open", Vec2(600)).GetNode();
  Particles& sparkles = AddSparkleBurst(root, 420);
  Node& rewards = AddRow(root, 70).At(0, 520);
  chest.rewardTexts = {AddItem(rewards, "items/currency_1", "", 300), AddItem(rewards, "items/currency_1", "", 300)};

  // The alpha keys lie 0.01 apart, so the pictures are swapped at 0.94 to 0.95 with no visible
  // cross-fade. The callbacks hold references to the chest and the sparkles, which live under the
  // same root as the animator. OnClaimEnd comes at 1.6, after the body has settled.
  chest.animator = root.Add<Animator>().Add(
      Clip(LevelRaceClaimChest::kOpenState)
          .Alpha(closed, {{kOpenTime - 0.01f, 1}, {kOpenTime, 0}})
          .Alpha(open, {{kOpenTime - 0.01f, 0}, {kOpenTime, 1}})
          .Scale(body, {{0, 0}, {0.35f, 1, Ease::OutBack}, {0.75f, 1}, {kOpenTime, 0.85f}, {1.25f, 1, Ease::OutBack}})
          .Rotation(body, {{0.35f, 0}, {0.45f, 7}, {0.57f, -7}, {0.69f, 7}, {0.8f, 0}})
          .With(PopIn(shine), kOpenTime)
          .With(PopIn(rewards, 0.4f), kOpenTime)
          .With(SlideIn(rewards, {0, -480}, 0.5f), kOpenTime)
          .At(kOpenTime,
              [&chest, &sparkles] {
                chest.PlaySound();
                sparkles.Play();
              })
          .At(1.6f, [&chest] { chest.OnClaimEnd(); }));
  return chest;
}

void BuildClaimScreen(Node& root) {
  auto& screen = root.Add<LevelRaceClaimScreen>();
  Node& area = AddOverlay(root, 0.93f);
  // In order of place. The chests share one position and start inactive, so only the one for the
  // player's place should be activated.
  for (const char* sprite : kChests) screen.chests.push_back(AddChest(area, sprite));
  screen.endText = AddHeadline(area, 780);
  screen.continueButton = AddButton(area, "Continue", {.text = "Continue"});
  screen.continueButton->GetNode().At(0, -800);
}

}  // namespace

// Uses the same racer tiles as the boards, in the narrow card layout and without chests. Items are
// again in order of place.
void BuildLevelRaceCompleteBanner(Node& root) {
  auto& banner = root.Add<LevelRaceCompleteBanner>();
  AddImage(root, InHue("kit/panel", Hue::Orange)).GetNode().Stretched({.bottom = -16});
  Node& row = AddRow(root, 6);
  for (int place = 0; place < kRacerCount; ++place) banner.Items.push_back(AddRacer(row, kBannerCard));
  AnimateStandings(row);
}

// Passes the builders as functions, so no screen is built here.
void RegisterLevelRaceViews() {
  RegisterScreen(ScreenType::LevelRaceIntroScreen, BuildIntroScreen);
  RegisterScreen(ScreenType::LevelRaceLeaderboardScreen, BuildLeaderboardScreen);
  RegisterScreen(ScreenType::LevelRaceLeaderboardEndScreen, BuildEndScreen);
  RegisterScreen(ScreenType::LevelRaceClaimScreen, BuildClaimScreen);
}

}  // namespace belay::competitions
