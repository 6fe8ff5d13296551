/*
 * Builds the intro's vertical track with a plate for each tournament type, and hands the bar,
 * plates, text and button to the screen. Each stop carries all its marks at once, and an animator
 * with four clips decides which of them can be seen. The stops' places on the track must agree
 * with the spans to which the screen fills the bar.
 */
#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/intro/tournament_intro_screen.h"
#include "competitions/ui/league_look.h"
#include "ui_kit/kit.h"
#include "views/banner_safe_area.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;

constexpr float kTrackLength = 1150;
// The bar and the stops' marks share this offset, which keeps the marks on the bar and leaves the
// right side to the plates.
constexpr float kTrackX = -390;

struct Stop {
  const char* duration;
  const char* trophy;
  // How far up the track it lies.
  float share;
};
// Indexed by the type's value, so the order must follow the enum. The shares are the points where
// the screen's fill ends for each type.
constexpr Stop kStops[] = {
    {"1 Hour", "trophies/starter", 0.2f}, {"24 Hours", "trophies/rookie", 0.6f}, {"Every week", "trophies/gold", 1}};

TournamentNamePanel& AddStop(Node& track, TournamentType type) {
  const Stop& stop = kStops[static_cast<int>(type)];
  // Positions count from the track's middle: shares of 0.2, 0.6 and 1 give -345, 115 and 575.
  Node& root = track.AddChild(EnumName(type)).At(0, (stop.share - 0.5f) * kTrackLength);

  Node& plate = AddTile(root, HueOf(type), {740, 300}).At(110, 0);
  Node& shine = AddShine(plate, 560).At(kLeft, 150, 20);
  AddImage(plate, stop.trophy, {280, 280}).GetNode().At(kLeft, 150, 20);
  AddText(plate, TournamentHelper::GetTournamentName(type), Paragraph(60), {400, 150}).GetNode().At(140, 58);
  PlateOf(AddCounter(plate, "icons/clock", stop.duration, {340, 76})).At(146, -66);

  AddImage(root, "kit/knob", {130, 130}).GetNode().At(kTrackX, 0);
  Node& check = AddImage(root, "icons/check", {150, 150}).GetNode().At(kTrackX, 0);
  Node& lock = AddImage(root, "icons/lock", {130, 130}).GetNode().At(kTrackX, 6);
  // The climber and the tag hang from one node, so that a clip can scale them together. The sway
  // is put on the climber alone and doesn't clash with that.
  Node& you = root.AddChild("You").At(kTrackX, 20);
  Node& climber = AddImage(you, "board/climber_cheer_yellow", {232, 290}).GetNode();
  Animate(climber, Sway(climber));
  PlateOf(AddTag(you, "YOU", Hue::Red, {170, 76})).At(0, 176);

  // Every clip sets all three marks, the shine and the plate's saturation, so the result doesn't
  // depend on which clip ran before. A null mark hides all three, and a saturation of 0 turns the
  // plate grey.
  const auto pose = [&](const char* name, Node* shown, float saturation) {
    Clip clip(name);
    for (Node* mark : {&check, &lock, &you}) {
      mark == shown ? clip.With(PopIn(*mark)) : clip.Scale(*mark, {{0, 0}});
    }
    clip.Alpha(shine, {{0, 0}, {0.4f, shown == &you ? 1.0f : 0.0f}});
    return clip.Custom(plate, {{0, saturation}}, [&plate](float value) { plate.Get<Image>()->saturation = value; });
  };
  auto& panel = root.Add<TournamentNamePanel>();
  // The clip names must match those that TournamentNamePanel plays. Waiting also sets the plate's
  // scale to 1, in case a punch was cut short.
  panel.plateAnimation = root.Add<Animator>()
                             .Add(pose("Waiting", nullptr, 1).Scale(plate, {{0, 1}}))
                             .Add(pose("Tournament_Completed", &check, 1))
                             .Add(pose("TournamentPlatesDisabled", &lock, 0))
                             .Add(pose("Tournament_Active", &you, 1).With(Punch(plate, 1.1f)));
  return panel;
}

}  // namespace

void BuildTournamentIntroScreen(Node& root) {
  auto& screen = root.Add<TournamentIntroScreen>();
  Node& area = views::AddBannerSafeArea(AddOverlay(root, 0.92f), 2400);
  PlateOf(AddRibbon(area, "Tournaments", Hue::Purple)).At(0, 1080);

  Node& track = area.AddChild("Track").At(0, 140);
  screen.slider = AddProgressBar(track, {64, kTrackLength}, Hue::Orange);
  screen.slider->GetNode().At(kTrackX, 0);
  // The screen looks panels up by type value, so they are added in enum order.
  for (const TournamentType type : EnumValues<TournamentType>())
    screen.tournamentNamePanels.push_back(AddStop(track, type));

  Node& note = AddImage(area, "kit/card", {1020, 270}).GetNode().At(0, -630);
  // Left empty, since Prepare writes the text.
  screen.continueAreaText = AddText(note, "", Paragraph(), {920, 210});
  screen.continueAreaText->GetNode().At(0, 8);
  screen.continueButton = AddButton(area, "Continue", {.text = "Continue"});
  screen.continueButton->GetNode().At(0, -930);
}

}  // namespace belay::competitions
