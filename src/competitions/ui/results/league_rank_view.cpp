/*
 * Builds the ladder screen's nodes and the clips that LeagueRankScreen plays by name. Each tier
 * gets its own ledge, glow, climber and animator, and the climber stays hidden until a move clip
 * runs on that tier. The clips call back into the code: shortly before arrival they have the
 * screen light the tier, and after it they report to the item, which releases the buttons.
 */
#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/league_look.h"
#include "competitions/ui/results/league_rank_screen.h"
#include "framework/audio/audio_manager.h"
#include "ui_kit/kit.h"
#include "views/banner_safe_area.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;

constexpr Vec2 kLedgeSize{760, 220};
// From one tier to the next.
constexpr float kPitch = 300;
// Seconds until the climber reaches the ledge when it moves up or down; staying takes 0.4.
constexpr float kArrivalTime = 1.3f;
constexpr float kRopeX = -420;

// Centres the six tiers on the ladder's origin: tier 0 lies at -750, tier 5 at 750.
float HeightOf(LeagueType tier) { return (static_cast<float>(tier) - 2.5f) * kPitch; }

// A ledge with the tier's trophy. The player's climber comes along the rope from the tier below or above.
LeagueRankItem& AddTier(LeagueRankScreen& screen, Node& ladder, LeagueType tier) {
  Node& root = ladder.AddChild(EnumName(tier)).At(0, HeightOf(tier));
  auto& item = root.Add<LeagueRankItem>();

  Node& ledge = AddImage(root, "kit/card", kLedgeSize).GetNode().At(110, 0);
  Node& highlight = AddTile(ledge, Hue::Yellow, kLedgeSize);
  // The glow is governed twice: the screen switches the node on and off, while the clips fade its
  // alpha.
  item.rankBg = highlight;
  AddShine(highlight, 520).At(kLeft, 130, 26);
  AddImage(ledge, TrophySprite(LeagueIndexOf(tier)), {250, 250}).GetNode().At(kLeft, 130, 26);
  AddText(ledge, LeagueTitle(LeagueIndexOf(tier)), Plain(54), {440, 110}).GetNode().At(124, 8);
  Particles& sparkles = AddSparkleBurst(ledge, 300);
  sparkles.GetNode().At(kLeft, 130, 26);

  Node& you = root.AddChild("You").At(kRopeX, 20);
  Node& climber = AddImage(you, "board/climber_yellow", {232, 290}).GetNode();
  Animate(climber, Sway(climber));

  // Makes a move clip in which the climber arrives at `time`. With 1.3 it moves from 0.455 to 1.3,
  // the glow fades in from 1.2 to 1.4, and the item reports the end at 1.7. UpdateRankVisuals runs
  // just as the fade begins, so the node is active by the time its alpha rises.
  const auto arrive = [&](const char* name, float from, const char* pose, float time) {
    return Clip(name)
        .Alpha(you, {{0, 1}})
        .MoveY(you, {{time * 0.35f, from}, {time, 0, Ease::InOutCubic}})
        .At(time - 0.1f, [&screen, tier] { screen.UpdateRankVisuals(tier); })
        .Alpha(highlight, {{time - 0.1f, 0}, {time + 0.1f, 1}})
        .With(Punch(ledge, 1.1f), time)
        .At(0, [&climber] { climber.Get<Image>()->SetSprite("board/climber_yellow"); })
        .At(time, [&climber, pose] { climber.Get<Image>()->SetSprite(pose); })
        .At(time + 0.4f, [&item] { item.OnRankUpAnimComplete(); });
  };
  // Added to "RankUp" alone; the other moves end without sparkles or sound.
  const auto celebrate = [&sparkles] {
    sparkles.Play();
    AudioManager::PlayAudio(AudioType::TournamentIntroShine);
  };
  item.animator =
      root.Add<Animator>()
          .Add(Clip("RankIdle").Alpha(you, {{0, 0}}).Alpha(highlight, {{0, 0}}).Scale(ledge, {{0, 1}}))
          .Add(arrive("RankUp", -kPitch, "board/climber_cheer_yellow", kArrivalTime).At(kArrivalTime, celebrate))
          .Add(arrive("RankDown", kPitch, "board/climber_sad_yellow", kArrivalTime))
          .Add(arrive("RankStabil", 0, "board/climber_yellow", 0.4f));
  return item;
}

// Motes of light that drift up past the ladder for as long as it is shown.
void AddGlitter(Node& backdrop) {
  // With `playOnEnable` the motes start again when SetParticleActive switches their node back on.
  AddParticles(backdrop, {.sprites = {"kit/sparkle"},
                          .colors = {kWhite, Face(Hue::Yellow), Face(Hue::Pink)},
                          .burst = 10,
                          .rate = 7,
                          .looping = true,
                          .playOnEnable = true,
                          .area = {1800, 2400},
                          .lifetime = {2.5f, 4},
                          .speed = {40, 110},
                          .spread = 40,
                          .size = {22, 54},
                          .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}},
                          .alphaOverLife = {{0, 0}, {0.3f, 0.8f}, {1, 0}},
                          .spin = {-60, 60}});
}

}  // namespace

void BuildLeagueRankScreen(Node& root) {
  auto& screen = root.Add<LeagueRankScreen>();
  const Page page = AddPage(root, TournamentHelper::GetTournamentName(TournamentType::Tournament3), Hue::Purple);
  screen.backButton = page.close;
  AddImage(page.backdrop, "scenery/mountains", {2016, 1800}).GetNode().Docked(kBottom).alpha = 0.35f;
  AddGlitter(page.backdrop);

  Node& body = views::AddBannerSafeArea(page.body, 2140);
  Node& ladder = body.AddChild("Ladder").At(0, 120);
  // A full progress bar serves as the rope. Five gaps of 300 plus 260 make it 1760 long, so it
  // reaches past the outermost knots.
  Node& rope = AddProgressBar(ladder, {40, 5 * kPitch + 260}, Hue::Orange).GetNode().At(kRopeX, 0);
  rope.Get<Slider>()->SetValue(1);
  // All the knots first, so that the climber passes in front of them.
  for (const LeagueType tier : EnumValues<LeagueType>()) {
    AddImage(ladder, "kit/knob", {76, 76}).GetNode().At(kRopeX, HeightOf(tier));
  }
  // Pushing in enum order gives each tier the index at which the screen looks it up.
  for (const LeagueType tier : EnumValues<LeagueType>()) screen.rankItems.push_back(AddTier(screen, ladder, tier));

  screen.continueButton = AddButton(body, "Continue", {.text = "Continue"});
  Node& button = screen.continueButton->GetNode().At(kBottom, 0, 150);
  Animate(button, PopIn(button));

  // Prepare shows this panel only while the league is locked, and fills in its text with the
  // opening level.
  screen.lockPanel = AddWell(body, {kContentWidth, 620}, kInk).At(0, 120);
  AddImage(*screen.lockPanel, "icons/lock", {260, 260}).GetNode().At(0, 120);
  screen.lockText = AddText(*screen.lockPanel, "", Paragraph(66, kWhite), {kPopupInnerWidth, 220});
  screen.lockText->GetNode().At(0, -150);
}

}  // namespace belay::competitions
