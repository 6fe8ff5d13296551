/*
 * Turns tournament types, league tiers and the player's state into titles, trophy pictures and
 * hues.
 */
#include "competitions/ui/league_look.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"

namespace belay::competitions {

namespace {

// Tournaments and tiers share one index: values below this are tournaments, and the tiers count on
// from it. If it is 2, index 1 names a tournament and index 2 the tier of value 0.
constexpr int kFirstTierIndex = static_cast<int>(TournamentType::Tournament3);

}  // namespace

std::string LeagueTitle(int leagueIndex) {
  if (leagueIndex < kFirstTierIndex)
    return TournamentHelper::GetTournamentName(static_cast<TournamentType>(leagueIndex));
  return fmt::format("{} League", static_cast<LeagueType>(leagueIndex - kFirstTierIndex));
}

int LeagueIndexOf(LeagueType tier) { return kFirstTierIndex + static_cast<int>(tier); }

std::string ActiveTrophySprite() { return views::TrophySprite(TournamentHelper::GetNormalizedLeagueIndex()); }

ui_kit::Hue HueOf(TournamentType type) {
  // In order of type, so a new type needs its hue here too.
  constexpr ui_kit::Hue kHues[] = {ui_kit::Hue::Blue, ui_kit::Hue::Orange, ui_kit::Hue::Purple};
  return kHues[static_cast<int>(type)];
}

ui_kit::Hue BoardHue() {
  return LeagueHelper::GetLeagueType() == LeagueType::Bronze ? ui_kit::Hue::Blue : ui_kit::Hue::Pink;
}

}  // namespace belay::competitions
