/*
 * Builds the node trees for a board's rows and separators. BuildRow creates the parts and hands
 * them to the row component, which later fills in texts and sprites. The clip names are the ones
 * that component plays, so both sides must agree on them.
 */
#include "competitions/ui/board/league_leaderboard_item_area.h"
#include "competitions/ui/league_look.h"
#include "ui_kit/kit.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;

constexpr float kPlateHeight = 132;
// Above the plate's lip.
constexpr float kMiddle = 5;

void BuildRow(Node& root) {
  auto& row = root.Sized(0, kPlateHeight).FullWidth().Add<LeagueLeaderboardItemArea>();
  // The clips scale this child and not the root, which leaves the row's own size and the sparkles
  // alone.
  Node& body = root.AddChild("Body").Stretched();
  row.background = AddImage(body, "kit/card");
  row.background->borderScale = 0.66f;
  row.background->GetNode().Stretched();

  row.placeText = AddText(body, "", Plain(56), {84, 80});
  row.placeText->GetNode().At(kLeft, 62, kMiddle);
  // Shares its spot with the place number; UpdateUI hides it from fourth place down.
  row.medal = AddImage(body, "trophies/medal_gold", {112, 112});
  row.medal->GetNode().At(kLeft, 62, kMiddle);
  row.avatar = views::AddAvatar(body, 104);
  row.avatar->GetNode().At(kLeft, 170, kMiddle);

  TextStyle nameStyle = Plain(48);
  nameStyle.alignment = kLeft;
  row.nameText = AddText(body, "", nameStyle, {300, 80});
  // Names must show exactly as written, with nothing in them read as formatting.
  row.nameText->richText = false;
  // The additional 10 on one side moves the centre by 5, in line with the other parts.
  row.nameText->GetNode().Stretched({238, 20, 356, 20 + 2 * kMiddle});

  row.rewardButton = AddBlankButton(body, "Prize", {112, 112});
  row.rewardButton->GetNode().At(kRight, -296, kMiddle);
  row.rewardIcon = AddImage(FaceOf(*row.rewardButton), "items/currency_1", {106, 106});
  row.rewardIcon->GetNode().At(0, 4);
  row.rewardText = AddText(FaceOf(*row.rewardButton), "", Outlined(38), {120, 52});
  row.rewardText->GetNode().At(0, -28);

  row.trophyText = AddCounter(body, TrophySprite(0), "", {196, 72});
  // The counter makes its own icon, which is looked up by name so that the sprite can follow the
  // active tournament.
  row.trophyIcon = PlateOf(*row.trophyText).Docked(kRight, -20, kMiddle).Find("Icon")->Get<Image>();

  Particles& sparkles = AddSparkleBurst(root, 420);
  // Default has a single key, which puts the scale back to 1. The hit swells to 1.12 and settles
  // at 1.055, so the player's row stays slightly enlarged.
  row.animator = root.Add<Animator>()
                     .Add(Clip("Default").Scale(body, {{0, 1}}))
                     .Add(Pulse(body, 1.025f).Named("UserHighlight"))
                     .Add(Clip("UserItemHitAnimation")
                              .Scale(body, {{0, 1}, {0.1f, 1.12f, Ease::OutQuad}, {0.35f, 1.055f, Ease::OutBack}})
                              .At(0, [&sparkles] { sparkles.Play(); }));
}

}  // namespace

LeagueLeaderboardItemArea& AddLeaderboardRow(Node& parent) {
  return *parent.Build("Row", BuildRow).Get<LeagueLeaderboardItemArea>();
}

void BuildSeperaterItem(Node& cell, LeaderBordItemType type) {
  if (type == LeaderBordItemType::None) return;
  const bool up = type == LeaderBordItemType::RankUp;
  const Hue hue = up ? Hue::Green : Hue::Red;
  AddWell(cell, {0, 10}, Shade(hue)).FullWidth(20);
  // The tag is 600 wide, so arrows of 52 at 244 from the middle end 30 short of its edges.
  Node& tag = PlateOf(AddTag(cell, up ? "Promotion Zone" : "Demotion Zone", hue, {600, 76}));
  for (const float x : {-244.0f, 244.0f}) {
    Node& arrow = AddImage(tag, "icons/arrow", {52, 52}).GetNode().At(x, 0).Rotated(up ? 90 : -90);
    Animate(arrow, Bob(arrow, 8, 1));
  }
}

}  // namespace belay::competitions
