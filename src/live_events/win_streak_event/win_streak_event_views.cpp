/*
 * Builds the event's pop-ups, its level-complete banner and the picture for its give-up warning
 * out of kit parts. Each pop-up builder adds a screen component to the root, lays out the parts
 * and hands the component handles to those it has to drive. RegisterWinStreakEventViews ties the
 * builders to screen types, one registration for each pair of screen and stage, so a builder is
 * told its stage and looks up the colours and sprites through LookOf. The banner does not choose
 * its content while it is being built: that waits for Prepare.
 */
#include "live_events/win_streak_event/win_streak_event_views.h"

#include "competitions/ui/success/success_screen_banner.h"
#include "economy/endgame/fail_warning_helper.h"
#include "framework/screens/screen_manager.h"
#include "live_events/win_streak_event/stage_look.h"
#include "live_events/win_streak_event/win_streak_event_character.h"
#include "live_events/win_streak_event/win_streak_event_counters.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "live_events/win_streak_event/win_streak_event_popups.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"
#include "views/confetti_player.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;
using Helper = WinStreakEventHelper;

// Closable is true for the intro alone, which keeps the close handle as its exit button. The start
// and reward screens pass false and hand their component a single button instead.
Popup AddStagePopup(Node& root, EventStage stage, std::string title, bool closable) {
  const StageLook look = LookOf(stage);
  return AddPopup(root, {.title = std::move(title), .hue = look.hue, .titleHue = look.titleHue, .closable = closable});
}

// The stage's balloon among its rivals, in a window onto the sky.
void AddSkyWindow(Node& parent, EventStage stage) {
  const StageLook look = LookOf(stage);
  // Day gets the light sky; a stage other than Day falls to the dark one.
  Node& window = AddWell(parent, {kPopupInnerWidth, 640}, Color::Hex(stage == EventStage::Day ? 0x8fd3ff : 0x2c3c86));
  if (stage == EventStage::Night) AddImage(window, "environments/stars", {860, 415}).GetNode().At(0, 90);
  AddImage(window, look.prop, Vec2(260)).GetNode().At(310, 190);
  for (Vec2 place : {Vec2(-290, 190), Vec2(270, -230)}) AddImage(window, look.cloud, {270, 130}).GetNode().At(place);
  for (Vec2 place : {Vec2(-310, -110), Vec2(310, -30)}) {
    WinStreakEventCharacter& rival = AddBalloonCharacter(window);
    rival.GetNode().At(place);
    rival.Prepare(BotInfo{.IconId = place.x < 0 ? 1 : 4});
  }
  AddHero(window, look.hero, 580);
}

void BuildIntroScreen(Node& root, EventStage stage) {
  auto& screen = root.Add<WinStreakEventIntroScreen>();
  screen.eventStage = stage;
  const Popup popup = AddStagePopup(root, stage, Helper::kName, true);
  screen.exitButton = popup.close;
  AddSkyWindow(popup.content, stage);
  screen.prizeText = AddCounter(popup.content, "items/currency_1", "", {460, 124});
  screen.descriptionText = AddText(popup.content, "", Paragraph(), {kPopupInnerWidth, 150});
  screen.startButton = AddButton(popup.content, "Join", {.text = "Join"});
  screen.rewardedButton = views::AddAdButton(popup.content, "WatchAd", "Join");
  screen.introText = AddLockNotice(popup.content);
  // The screen gets two handles from one notice: the text to write into, and the plate that
  // PlateOf finds for it.
  screen.lockPanel = PlateOf(*screen.introText);
}

void BuildStartScreen(Node& root, EventStage stage) {
  auto& screen = root.Add<WinStreakEventStartScreen>();
  screen.eventStage = stage;
  const Popup popup = AddStagePopup(root, stage, "Finding Players", false);
  AddHero(popup.content, LookOf(stage).hero, 440);
  screen.profilesBubble = views::AddProfilesBubble(popup.content);
  screen.startButton = AddButton(popup.content, "Continue", {.text = "Start"});
}

void BuildRewardScreen(Node& root, EventStage stage) {
  auto& screen = root.Add<WinStreakEventRewardScreen>();
  const Popup popup = AddStagePopup(root, stage, "Congratulations!", false);
  // Keeps the parent of the picture's node, so hiding or showing a reward covers whatever else
  // sits under that parent. Both pots are built here, each with a handle of its own.
  screen.bigReward = AddHero(popup.content, kGrandPotSprite, 520).GetNode().Parent();
  screen.halfReward = AddHero(popup.content, kHalfwayPotSprite, 460).GetNode().Parent();
  screen.rewardAmountText = AddCounter(popup.content, "items/currency_1", "", {460, 124});
  screen.winnerText = AddText(popup.content, "", Paragraph(), {kPopupInnerWidth, 150});
  Node& winners = AddRow(popup.content, 10);
  screen.userAvatarVisual = views::AddAvatar(winners, 180);
  // The bots' avatars follow the player's in the row, and botAvatars keeps their order: index 0 is
  // the one next to the player.
  for (int slot = 0; slot < 5; ++slot) screen.botAvatars.push_back(views::AddAvatar(winners, 130));
  // Has to come after the avatars are added, as the clip is made from the children that the row
  // has at this moment.
  Animate(winners, Clip("Appear").With(PopInTurn(winners.Children()), 0.3f));
  screen.claimButton = AddButton(popup.content, "Claim", {.text = "Claim"});
  views::AddConfettiShow(root);
}

// Holds two alternative contents for the same spot on the banner. BuildBanner fills the handles,
// and Prepare dereferences all four, so the banner must be fully built before Prepare is called.
class WinStreakEventCompleteBanner : public Component, public competitions::ISuccessScreenBanner {
 public:
  Handle<Node> content;
  // In place of the counters, when the ladder is about to show them.
  Handle<Node> passContent;
  Handle<WinStreakEventParticipantCount> participantCount;
  Handle<WinStreakEventStageCount> stageCount;

  void Prepare() override {
    // Both lines ask the same question, so one content is shown and the other hidden.
    content->SetActive(Helper::ShouldShowStageBanner());
    passContent->SetActive(!Helper::ShouldShowStageBanner());
    // The counters are prepared and played even when their row is hidden. Each is prepared before
    // its animation starts.
    participantCount->Prepare(true);
    participantCount->PlayAnimation();
    stageCount->Prepare(true);
    stageCount->PlayAnimation(true);
  }
};

void BuildBanner(Node& root, EventStage stage) {
  auto& banner = root.Add<WinStreakEventCompleteBanner>();
  AddImage(root, InHue("kit/panel", LookOf(stage).hue)).GetNode().Stretched();
  Node& balloon = AddImage(root, LookOf(stage).hero, Vec2(330)).GetNode().At(kLeft, 140, 30);
  Animate(balloon, Bob(balloon));
  AddText(root, Helper::kName, Outlined(54), {760, 70}).GetNode().At(110, 110);

  // This row and the pass pill below sit almost on top of each other, at (110, -24) and (110,
  // -20), so they must not both be active.
  banner.content = AddRow(root, 16).At(110, -24);
  banner.stageCount = AddStageCount(*banner.content);
  banner.participantCount = AddParticipantCount(*banner.content);
  banner.passContent = PlateOf(AddPill(root, "Up you go!", {700, 140})).At(110, -20);
}

// The player's balloon, with the step that giving up would cost.
class FailWarningWinStreakEvent : public Component {
 public:
  explicit FailWarningWinStreakEvent(WinStreakEventCharacter& character) : _character(character) {}

 protected:
  // No BotInfo is passed, unlike for the rivals in the sky window, and that makes this balloon the
  // player's own.
  void OnStart() override { _character->Prepare(std::nullopt); }

 private:
  Handle<WinStreakEventCharacter> _character;
};

void BuildWarningPicture(Node& picture) {
  WinStreakEventCharacter& character = AddBalloonCharacter(picture);
  character.GetNode().At(0, 50).Scaled(1.25f);
  picture.Add<FailWarningWinStreakEvent>(character);
}

}  // namespace

// The stage is captured by value, so the builder can be kept and run long after this call returns.
Node::Builder WinStreakEventBannerBuilder(EventStage stage) {
  return [stage](Node& root) { BuildBanner(root, stage); };
}

void RegisterWinStreakEventViews() {
  // The table names the day variant of each screen; InStage turns it into the variant for the
  // stage being registered. A new screen of the event needs one more row here, and a builder with
  // the same signature.
  constexpr std::pair<ScreenType, void (*)(Node&, EventStage)> kScreens[] = {
      {ScreenType::WinStreakEventScreen, BuildWinStreakEventScreen},
      {ScreenType::WinStreakEventIntroScreen, BuildIntroScreen},
      {ScreenType::WinStreakEventStartScreen, BuildStartScreen},
      {ScreenType::WinStreakEventRewardScreen, BuildRewardScreen}};
  for (const auto& [dayScreen, build] : kScreens) {
    for (EventStage stage : EnumValues<EventStage>()) {
      // The builder pointer and the stage are copied into the lambda, because the table and the
      // loop variables are gone by the time a screen is opened.
      RegisterScreen(InStage(dayScreen, stage), [build = build, stage](Node& root) { build(root, stage); });
    }
  }
  // The icon and the text are settled at registration, with the icon taken from the day look
  // whatever the stage. The amount is a function, so it reads the saved win count at the time it
  // is called.
  economy::RegisterWarningViews("WinStreakEvent",
                                {.icon = LookOf(EventStage::Day).hero,
                                 .text = fmt::format("You will drop out of {}!", Helper::kName),
                                 .amount = [] { return std::to_string(Helper::GetPersistedData().WinCount); },
                                 .picture = BuildWarningPicture});
}

}  // namespace belay::live_events
