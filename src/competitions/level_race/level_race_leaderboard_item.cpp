/*
 * Fills the rows that show the racers, for both race boards and the success banner.
 * PrepareStandings takes a fresh ranking and gives each standing to the item at its place, which
 * then sets its own bar, medal, name and avatar.
 */
#include "competitions/level_race/level_race_leaderboard_item.h"

#include "competitions/level_race/level_race_helper.h"
#include "meta/profile/profile_helper.h"
#include "ui_kit/theme.h"

namespace belay::competitions {

using namespace ui_kit;

void LevelRaceLeaderboardItem::Prepare(const LevelRaceStanding& row) {
  const int goal = LevelRaceHelper::GetLevelGoal();
  // Back to empty first, so the bar fills up on each showing; 12 of 15 levels ends at 0.8.
  slider->SetValue(0);
  slider->TweenTo(static_cast<float>(row.levels) / static_cast<float>(goal), 0.6f);
  progressText->SetText(fmt::format("{}/{}", row.levels, goal));
  medal->SetSprite(LevelRaceMedalSprite(row.place));

  nameText->style.color = row.IsPlayer() ? Shade(Hue::Green) : kInk;
  nameText->SetText(row.IsPlayer() ? meta::ProfileHelper::GetPlayerName() : row.name);
  plate->SetSprite(InHue("kit/tile", row.IsPlayer() ? Hue::Green : Hue::Blue));
  row.IsPlayer() ? avatar->SetUserVisuals() : avatar->SetBotVisuals(row.botIndex, row.botIndex);
}

void PrepareStandings(const LevelRaceItems& items) {
  // Needs an item for each of the five racers, or at() throws.
  for (const LevelRaceStanding& row : LevelRaceHelper::GetRankings()) items.at(row.place)->Prepare(row);
}

std::string LevelRaceMedalSprite(int place) {
  constexpr std::array kSprites{"trophies/medal_gold", "trophies/medal_silver", "trophies/medal_bronze",
                                "level_race/place_4", "level_race/place_5"};
  return kSprites.at(place);
}

}  // namespace belay::competitions
