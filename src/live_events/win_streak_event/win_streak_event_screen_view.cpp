/*
 * Builds the node tree of the ladder screen and fills the handles that WinStreakEventScreen works
 * through. Sky, ladder, status and button are added from back to front, so the order of the calls
 * decides what covers what. The parts for all modes are created here together, and the screen's
 * Prepare later picks the ones to show.
 */
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "live_events/win_streak_event/win_streak_event_screen.h"
#include "live_events/win_streak_event/win_streak_event_views.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

// The middle key is a tenth of the cloud's own x, so a cloud at -480 gets -48 and those on the two
// sides drift opposite ways. Equal first and last keys let the loop close without a jump.
Node& AddCloudLayer(Node& parent, const StageLook& look, float size, float alpha, std::initializer_list<Vec2> places) {
  Node& layer = parent.AddChild("Clouds").Stretched();
  layer.alpha = alpha;
  for (Vec2 place : places) {
    Node& cloud = AddImage(layer, look.cloud, {size, size * 0.48f}).GetNode().At(place);
    Animate(cloud, Clip("Drift").MoveX(cloud, {{0, 0}, {7, place.x * 0.1f}, {14, 0}}).Looping());
  }
  return layer;
}

void AddSky(WinStreakEventScreen& screen, Node& backdrop, const StageLook& look) {
  Image& sky = AddImage(backdrop, look.sky);
  // The sky has to fill any display, so it may be distorted.
  sky.preserveAspect = false;
  sky.GetNode().Stretched();
  if (screen.eventStage == EventStage::Night) {
    // The two images are 870 high and 800 apart, so they overlap by 70 and leave no seam.
    for (float y : {-100.0f, 700.0f}) AddImage(backdrop, "environments/stars", {1800, 870}).GetNode().At(0, y);
  }
  AddImage(backdrop, look.prop, Vec2(440)).GetNode().At(kRight, -170, 480);
  // Larger and denser layers get a higher speed, which makes them look nearer as the ladder
  // scrolls. Only the first remains once the event is completed; the others go along with the
  // ladder.
  screen.clouds = {
      {AddCloudLayer(backdrop, look, 300, 0.5f, {{-250, 420}, {380, 60}, {-120, -420}, {300, 900}}), 0.15f, true},
      {AddCloudLayer(backdrop, look, 440, 0.7f, {{-480, 120}, {520, -560}, {-380, 1000}}), 0.35f, false},
      {AddCloudLayer(backdrop, look, 620, 0.9f, {{-640, -640}, {660, 300}, {-620, 1300}}), 0.6f, false}};
}

// BuildLadder destroys the children of the characters' and steps' nodes when it runs, so nothing
// lasting may be put in them. The ground lies outside both and is only moved.
void AddLadder(WinStreakEventScreen& screen, Node& body, const StageLook& look) {
  screen.scroll = AddScrollView(body);
  screen.scroll->GetNode().Stretched({.top = 20});
  Node& content = screen.scroll->Content();

  // Its top is at step 0, and it runs on far enough for a pull past the end.
  screen.ground = content.AddChild("Ground").At(kTop, 0, 0);
  AddImage(*screen.ground, look.ground, {2016 * 1.9f, 480 * 1.9f}).GetNode().Docked(kTop, 0, 60);
  screen.characterParent = content.AddChild("Characters").Stretched();
  // In front, so that the crowd never hides a prize.
  screen.itemParent = content.AddChild("Steps").Stretched();
}

// Creates the three status blocks in overlapping places; UpdateEventTexts leaves one of them
// active.
void AddStatus(WinStreakEventScreen& screen, Node& body, const StageLook& look) {
  Node& running = AddColumn(body, 16).Docked(kTop, 40, -50);
  screen.eventActivatedText = running;
  Node& counters = AddRow(running, 30);
  screen.stageCount = AddStageCount(counters);
  screen.participantCount = AddParticipantCount(counters);
  screen.timerText = AddCounter(running, "icons/clock", "", {380, 84});
  // Aside, where no prize floats.
  PlateOf(*screen.timerText).offset.x = -180;

  Node& failed = PlateOf(AddRibbon(body, "You dropped out!", Hue::Red)).At(kTop, 40, -190);
  Animate(failed, PopIn(failed));
  screen.eventFailedText = failed;

  Node& completed = AddColumn(body, 50).At(0, 120);
  screen.eventCompleteText = completed;
  AddHero(completed, look.hero, 760);
  AddRibbon(completed, "Completed!", Hue::Green);
  AddText(completed, "The next flight leaves in", Outlined(64), {kContentWidth, 90});
  // This block needs a timer of its own, as the other one is hidden along with the running
  // counters. Both get the same text.
  screen.completedTimerText = AddCounter(completed, "icons/clock", "", {440, 110});
}

}  // namespace

void BuildWinStreakEventScreen(Node& root, EventStage stage) {
  auto& screen = root.Add<WinStreakEventScreen>(stage);
  const StageLook look = LookOf(stage);
  const ui_kit::Page page = AddPage(root, WinStreakEventHelper::kName, look.hue);
  screen.exitButton = page.close;
  AddSky(screen, page.backdrop, look);
  AddLadder(screen, page.body, look);
  AddStatus(screen, page.body, look);

  screen.tapToContinueButton = AddButton(page.body, "Continue", {.text = "Continue"});
  // This position is the resting place; the banner shift goes into the node's offset, so the two
  // add up.
  Node& button = screen.tapToContinueButton->GetNode().At(kBottom, 0, 130);
  // The clip names must match those BuildLadder plays. The delayed one holds the button back by
  // 1.6, and the instant one just fixes its scale at 1.
  screen.tapToContinueButtonAnimator = page.body.Add<Animator>()
                                           .Add(Clip("ShowDelayed").With(PopIn(button), 1.6f))
                                           .Add(Clip("ShowInstantly").Scale(button, Curve::Constant(1)));
}

}  // namespace belay::live_events
