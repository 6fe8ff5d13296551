#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/parameters.h"
#include "framework/inventory/reward_data.h"

namespace belay::economy_sim {

// What a player holds at the end of a week.
struct Holdings {
  int coins = 0;
  int lives = 0;
  int boosters = 0;
  int unlimitedLifeMinutes = 0;
  int level = 0;
};

// Where a player finished one competition.
struct Finish {
  std::string what;
  int day = 0;
  int place = 0;
  int places = 0;
  int score = 0;
  int bestOther = 0;
};

// Adds up the game's own reports of every gain and spend, by kind and source.
// The name that the game reports an item by.
std::string ReportedName(InventoryItemType type);

class Ledger {
 public:
  // Counts the gains and spends that the game reports.
  void Add(const std::string& name, const Parameters& custom);
  // Closes a week: its gains and spends, and what is held at its end.
  void CloseWeek(const std::string& name, const Holdings& holdings);

  std::vector<Finish> finishes;
  int wins = 0;
  // By the level's difficulty: normal, medium, hard, super hard.
  std::array<int, 4> losses{};
  // Rope cutters, then time freezes.
  std::array<int, 2> boostersUsed{};
  int continues = 0;
  int sittingsCutShort = 0;
  int adsWatched = 0;
  int lifeScreens = 0;

  std::string Report(const std::string& player) const;

 private:
  struct Week {
    std::string name;
    Holdings holdings;
    // Kind, then source, then amount: gains positive, spends negative.
    std::map<std::string, std::map<std::string, int>> flows;
  };
  std::map<std::string, std::map<std::string, int>> _open;
  std::vector<Week> _weeks;
};

}  // namespace belay::economy_sim
