/*
 * Turns the standing before and after a league's end into an outcome, and the outcome into the
 * result screen's title and text. It only reads its own fields, so the caller must fill in both
 * the old and the new type and tier first.
 */
#include "competitions/ui/results/league_result.h"

#include "competitions/tournament/tournament_helper.h"

namespace belay::competitions {
namespace {

constexpr const char* kRankUpTextColor = "2A8F43";
constexpr const char* kLeagueTextColor = "6A41C9";
// The title is outlined on a ribbon, where the darker colours would drown.
constexpr const char* kTitlePlaceColor = "FFD23F";

}  // namespace

LeagueResult::Outcome LeagueResult::GetOutcome() const {
  // After the weekly league the tiers decide, otherwise the tournament types do. Both enums must
  // therefore be declared from lowest to highest. `place` plays no part: going from tier 2 to tier
  // 3 is Up whatever the place.
  const auto order = oldType == TournamentType::Tournament3 ? newTier <=> oldTier : newType <=> oldType;
  return order > 0 ? Outcome::Up : order < 0 ? Outcome::Down : Outcome::Stay;
}

bool LeagueResult::IsCelebrated() const {
  return GetOutcome() == Outcome::Up || (GetOutcome() == Outcome::Stay && newTier == LeagueType::Legend);
}

std::string LeagueResult::Title() const {
  if (IsCelebrated()) return "Congratulations!";
  return fmt::format("You finished <color=#{}>{}!</color>", kTitlePlaceColor, GetStringOfRank(place));
}

std::string LeagueResult::Content() const {
  // A tier is named only when both leagues are weekly. A player who has just entered the weekly
  // league reads the tournament's name instead.
  const bool weekly = oldType == TournamentType::Tournament3 && newType == TournamentType::Tournament3;
  const std::string league = weekly ? fmt::format("{} League", newTier) : TournamentHelper::GetTournamentName(newType);
  const char* lineBreak = weekly ? "\n " : " \n ";
  if (GetOutcome() == Outcome::Up) {
    return fmt::format("You finished <color=#{}>{}!</color> You ranked up to the <color=#{}>{}", kRankUpTextColor,
                       GetStringOfRank(place), kLeagueTextColor, league);
  }
  if (GetOutcome() == Outcome::Down) {
    return fmt::format("You ranked down to the <color=#{}>{}</color>{}Try harder next time!", kLeagueTextColor, league,
                       lineBreak);
  }
  // Up has returned above, so this can only be a stay in Legend.
  if (IsCelebrated()) return "You've successfully secured your position in the Legend League!";
  return fmt::format("You stayed in the <color=#{}>{}</color>{}Better luck next time!", kLeagueTextColor, league,
                     lineBreak);
}

std::string GetStringOfRank(int rank) {
  constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
  // The tens digit settles the teens: 112 gives 12 / 10 = 1, hence "112th", while 22 gives "22nd".
  // Last digits above 3 take "th" too. The rank must not be negative, as its last digit serves as
  // an index.
  const bool isTeen = rank % 100 / 10 == 1;
  return fmt::format("{}{}", rank, kSuffixes[isTeen || rank % 10 > 3 ? 0 : rank % 10]);
}

}  // namespace belay::competitions
