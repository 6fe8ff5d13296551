/*
 * Builds the gathering page: a cup into which the badges fall, two texts that take turns, a bar
 * with its counter, and the Continue button. The rain component sits on the same root as the
 * screen and gets its world, timing and widgets here, so that playing it needs only a player
 * count.
 */
#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/intro/tournament_participating_screen.h"
#include "competitions/ui/league_look.h"
#include "ui_kit/kit.h"
#include "views/banner_safe_area.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;

constexpr Vec2 kCupSize{1100, 1240};
constexpr float kUnitsPerMeter = 150;
constexpr float kGravity = 22;

// The inside of the cup's picture, from its middle, with its sides carried on upwards so that nothing spills.
std::vector<Vec2> CupWall() {
  // The wall comes down the left side, follows half an ellipse around (0, 160) in steps of 15
  // degrees, and goes up the right side. At 180 degrees it passes (-410, 160), at 270 the lowest
  // point (0, -240), and at 360 (410, 160).
  std::vector<Vec2> wall{{-410, 3000}};
  for (float angle = 180; angle <= 360; angle += 15) wall.push_back(Vec2(0, 160) + Heading(angle) * Vec2(410, 400));
  wall.emplace_back(410, 3000);
  return wall;
}

}  // namespace

void BuildTournamentParticipatingScreen(Node& root, TournamentType type) {
  auto& screen = root.Add<TournamentParticipatingScreen>();
  auto& rain = root.Add<BadgeParticipating>();
  screen.badgeParticipating = rain;
  Node& area = views::AddBannerSafeArea(AddOverlay(root, 0.92f), 2400);

  Node& cup = area.AddChild("Cup").At(0, 130);
  AddShine(cup, 1700, Face(HueOf(type))).At(0, 200);
  AddImage(cup, "league/cup_back", kCupSize);
  // The world's node goes between the cup's back and front pictures, so the badges appear inside
  // it.
  rain.world = cup.AddChild("Badges").Add<PhysicsWorld>(kUnitsPerMeter, kGravity);
  rain.world->AddWall(CupWall());
  // Badges start above the cup's picture but below the wall's upper ends. The 100 left free on
  // each side is more than the largest starting radius, 82.8.
  rain.spawnArea = {{-310, 1330}, {310, 1560}};
  // At 0.09 seconds a badge, the bar takes 2.16 seconds for 24 and 2.52 for 28.
  rain.badgeCount = type == TournamentType::Tournament1 ? 24 : 28;
  rain.cooldown = 0.09f;
  AddImage(cup, "league/cup_front", kCupSize);
  PlateOf(AddRibbon(area, TournamentHelper::GetTournamentName(type), HueOf(type), kContentWidth)).At(0, 1080);

  rain.otherPlayersText =
      AddText(area, "Gathering climbers...", Outlined(72), {kContentWidth, 110}).GetNode().At(0, -590);
  // Lies on the same spot as the gathering text, as the rain shows one of them at a time.
  Node& ready = AddText(area, "Everyone is ready!", Outlined(72, Face(Hue::Yellow)), {kContentWidth, 110}).GetNode();
  Animate(ready.At(0, -590), PopIn(ready));
  rain.allPlayersAreReadyText = ready;

  rain.slider = AddProgressBar(area, {860, 92});
  Node& bar = rain.slider->GetNode().At(0, -715);
  rain.counter = AddText(bar, "", Outlined(58), {400, 84});
  rain.fillCompleteParticle = AddSparkleBurst(bar, 460);

  screen.continueButton = AddButton(area, "Continue", {.text = "Continue"});
  Node& button = screen.continueButton->GetNode().At(0, -930);
  Animate(button, PopIn(button));
}

}  // namespace belay::competitions
