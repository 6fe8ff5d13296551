#pragma once

#include <string>

#include "competitions/tournament/tournament_types.h"

namespace belay::competitions {

// How an ended league turned out, and the words for it.
struct LeagueResult {
  enum class Outcome { Down, Stay, Up };

  // 1-based.
  int place = 1;
  TournamentType oldType{};
  LeagueType oldTier{};
  TournamentType newType{};
  LeagueType newTier{};

  Outcome GetOutcome() const;
  // Moving up, or holding on at the very top.
  bool IsCelebrated() const;
  std::string Title() const;
  std::string Content() const;
};

// "1st", "12th", "22nd".
std::string GetStringOfRank(int rank);

}  // namespace belay::competitions
