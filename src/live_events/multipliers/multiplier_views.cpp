/*
 * Builds the node trees of the x2 pop-up, the intro screen, the x2 menu button and the win streak
 * warning. Each builder adds the component, creates its widgets and stores them in the component's
 * handles, which the screens use without a check, so none may be left out. Clips are found by
 * name, so the names given here must match those that the screens play. RegisterMultiplierViews
 * ties the screen builders to their screen types and has to run before those screens are shown.
 */
#include "competitions/tournament/tournament_helper.h"
#include "economy/endgame/fail_warning_helper.h"
#include "framework/screens/screen_manager.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/multiplier_screens.h"
#include "live_events/multipliers/win_streak_multiplier_bar.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "meta/presentation/curved_collect.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"
#include "views/multiplier_gage.h"
#include "views/trophy_look.h"

namespace belay::live_events {

using views::FactorText;

namespace {

using namespace ui_kit;

constexpr const char* kX2Sprite = "items/x_2_multiplier";
// Shared by the still picture and its flyer, so that the flyer takes over at the same size.
constexpr float kHeroSize = 460;

X2MultiplierVisualUpdater& AddOfferRibbon(Node& parent, Vec2 size) {
  Text& label = AddTag(parent, "", Hue::Green, size);
  // The component sits on the tag's plate and gets both the label and the plate's image. The text
  // starts empty and is left to the updater.
  auto& ribbon = PlateOf(label).Add<X2MultiplierVisualUpdater>();
  ribbon.timeText = label;
  ribbon.ribbonImage = PlateOf(label).Get<Image>();
  return ribbon;
}

// Its node is the fingertip.
Node& AddPointingHand(Node& parent) {
  // The pivot lies near the lower edge of the picture, so placing and turning the hand both work
  // from that point.
  Node& hand = AddImage(parent, "icons/hand", Vec2(220)).GetNode().Pivoted({0.41f, 0.96f}).Rotated(25);
  // Keeps the hand from taking up a place among its siblings when the parent lays them out.
  hand.ignoresLayout = true;
  Animate(hand, Bob(hand, 18, 0.8f));
  return hand;
}

meta::CurvedCollect2Bucket HeroFlight(Node& hero) {
  // The picture swells to 1.2 and back before it leaves, then shrinks to 0.3 on the way, from 460
  // to 138. The two axes ease differently, which bends the path.
  return {.startingFrom = hero,
          .movementTemplate = meta::PictureFlyer(kX2Sprite, kHeroSize),
          .spawnInstance = true,
          .autoDestroyOnComplete = true,
          .preMovementEnabled = true,
          .preScaleCurve = {{0, 1}, {0.15f, 1.2f}, {0.3f, 1}},
          .movementCurveX = Curve::Eased(Ease::InOutSine),
          .movementCurveY = Curve::Eased(Ease::InBack),
          .scaleCurve = Curve::Linear(1, 0.3f),
          .movementDuration = 0.6f,
          .scaleDuration = 0.6f,
          .randomnessMultiplier = 0.05f,
          .onMoveAudioType = AudioType::x2Fly,
          .onHitAudioType = AudioType::x2Sticker};
}

// One trophy becomes two.
Node& AddDoubledTrophies(Node& parent) {
  Node& well = AddWell(parent, {kPopupInnerWidth - 100, 220});
  Node& row = AddRow(well, 16);
  // Each trophy gets the league function itself and not its result, so the index need not be known
  // while the view is built.
  const auto addTrophy = [&row] {
    AddImage(row, "", Vec2(170))
        .GetNode()
        .Add<views::TrophyAnimation>(competitions::TournamentHelper::GetNormalizedLeagueIndex);
  };
  addTrophy();
  AddText(row, "x2 =", Outlined(80, Face(Hue::Yellow)), {220, 110});
  addTrophy();
  addTrophy();
  return well;
}

void BuildPopUp(Node& root) {
  auto& screen = root.Add<MultiplierPopUp>();
  const Popup popup = AddPopup(root, {.title = "x2 Multiplier", .hue = Hue::Purple, .titleHue = Hue::Orange});
  // The popup's own close button serves as cancel, so Prepare can take it away when the pop-up is
  // part of the flow.
  screen.cancelButton = popup.close;
  Node& hero = AddHero(popup.content, kX2Sprite, kHeroSize).GetNode();
  screen.flight = HeroFlight(hero);
  screen.multiplierLengthText = AddCounter(popup.content, "icons/clock", "");
  screen.introText = AddText(popup.content, "", Paragraph(58), {kPopupInnerWidth, 250});
  screen.trophyRow = AddDoubledTrophies(popup.content);

  // Both claim buttons share this node, and Prepare shows just one of them.
  Node& claim = popup.content.AddChild("Buttons").Sized(760, 230);
  screen.freeButton = AddButton(claim, "Claim", {.text = "Claim"});
  screen.nonFreeButton = views::AddAdButton(claim, "WatchAd", "Claim");
  screen.visualUpdater = AddOfferRibbon(claim, {230, 80});
  screen.visualUpdater->GetNode().At(kTopRight, -90, -14).Rotated(-8);
  screen.tutorialHand = AddPointingHand(claim).At(270, -30);
  // PlayCollect plays "Close" by name and hides the screen after this clip's length.
  screen.screenCloseAnimation = root.Add<Animator>().Add(Punch(popup.content, 0.96f).Named("Close"));
}

void BuildIntro(Node& root) {
  auto& screen = root.Add<MultiplierIntroScreen>();
  Node& area = AddOverlay(root);
  Node& column = AddColumn(area, 120).At(0, 120);
  Node& title = PlateOf(AddRibbon(column, "x2 Multiplier", Hue::Purple));
  Node& hero = AddHero(column, kX2Sprite, kHeroSize).GetNode();
  screen.flight = HeroFlight(hero);
  Node& words =
      AddText(column, "Double your event rewards!\nOne is free every day.", Outlined(68), {kContentWidth, 220})
          .GetNode();
  // The hero's parent pops in rather than the hero, which is the flight's starting node and is
  // switched off once the flight has begun.
  Animate(column, PopInTurn({&title, hero.Parent(), &words}, 0.15f));
  // The listener is bound to the screen, which is what makes the captured reference sound.
  AddTapAnywhere(area, "Continue", "Tap to continue").AddListener(screen, [&screen] { screen.OnContinueClick(); });
  // The fade sets how long the screen stays after the tap, as OnContinueClick hides it when this
  // clip ends.
  screen.disappearAnimation = root.Add<Animator>().Add(FadeOut(area, 0.3f).Named("MultiplierIntroScreenDisappear"));
}

// The bar as it stands, under the flame that is about to go out, and over the factor that the warning shows at the
// foot of its 420 square.
void BuildStreakAtStake(Node& root) {
  Node& flame = AddImage(root, "multipliers/streak", Vec2(170)).GetNode().At(0, 155);
  Animate(flame, Sway(flame, 6, 0.9f));
  WinStreakMultiplierBar& bar = AddWinStreakBar(root, kPopupInnerWidth);
  bar.forFailScreen = true;
  bar.GetNode().At(0, -40);
}

}  // namespace

// Builds the x2 button with its ribbon, countdown, token and landing place. What moves sits under
// "Visuals", so the whole look can be scaled away while the root stays as the landing target.
Node& AddX2Button(Node& parent) {
  Node& root = parent.AddChild("X2Button").Sized(Vec2(200));
  auto& x2 = root.Add<X2MultiplierButton>();
  Node& visuals = root.AddChild("Visuals").Stretched();
  // The glow starts off, as does the countdown, and the state clips switch them on while x2 runs.
  Node& glow = AddShine(visuals, 380).Inactive();
  const MenuButton entry = AddMenuButton(visuals, "X2", kX2Sprite, Hue::Pink);
  Node& countdown = PlateOf(entry.caption).Inactive();
  x2.visuals = visuals;
  x2.vanuButton = entry.button;
  x2.notificationIcon = entry.alert;
  x2.remainingText = entry.caption;
  x2.visualUpdater = AddOfferRibbon(FaceOf(entry.button), {204, 68});
  Node& offer = x2.visualUpdater->GetNode().At(kBottom, 0, -2);
  x2.tutorialHand = AddPointingHand(visuals);
  x2.multiplierCollectible = AddMultiplierToken(visuals, 130);
  AddMultiplierTarget(root, meta::RewardTargetType::X2Button);

  Node& icon = entry.icon.GetNode();
  // Ties the three parts to one flag: glow and countdown show while x2 runs, the offer ribbon
  // while it does not. With running true, the offer is switched off by the same clip.
  const auto state = [&](Clip motion, const char* name, bool running) {
    return motion.Named(name).Active(glow, running).Active(countdown, running).Active(offer, !running);
  };
  constexpr const char* kRunning = "X2CollectibleActiveIdle";
  constexpr const char* kResting = "X2CollectibleDeactiveIdle";
  // The idle clips carry the two lasting states, and the one-shot clips lead into one of them:
  // appear and hit into running, disappear and enable into resting. The disabled clip names no
  // successor and holds the visuals at scale 0. A new one-shot clip needs a Then as well, or the
  // button stays without an idle motion.
  x2.multiplierAnimator = root.Add<Animator>()
                              .Add(state(Pulse(icon, 1.12f, 0.8f), kRunning, true))
                              .Add(state(Pulse(icon, 1.03f, 2), kResting, false))
                              .Add(state(PopIn(icon), "X2CollectibleAppearAnimation", true).Then(kRunning))
                              .Add(state(Punch(icon, 0.7f), "X2CollectibleDisappearAnimation", false).Then(kResting))
                              .Add(Punch(icon, 1.4f).Named("X2CollectibleHit").Then(kRunning))
                              .Add(Clip("X2CollectibleDisabled").Scale(visuals, Curve::Constant(0)))
                              .Add(PopIn(visuals).Named("X2CollectibleEnable").Then(kResting));
  return root;
}

void RegisterMultiplierViews() {
  RegisterScreen(ScreenType::MultiplierPopUp, BuildPopUp);
  RegisterScreen(ScreenType::MultiplierIntroScreen, BuildIntro);
  // The amount is a function, so the warning can ask for the streak's factor when it needs it and
  // not at registration, when the streak may still differ.
  economy::RegisterWarningViews(
      WinStreakMultiplierManager::kWarningType,
      {.icon = "multipliers/streak",
       .text = "You will lose your win streak multiplier!",
       .amount = [] { return FactorText(WinStreakMultiplierManager::GetCurrentMultiplierAmount()); },
       .picture = BuildStreakAtStake});
}

}  // namespace belay::live_events
