#pragma once

#include "framework/persistence/persistence_manager.h"

namespace belay::competitions::tournament {

struct PersistedTypes {
  static constexpr PersistedItem<std::string> TournamentData{"tournament_data", ""};
  static constexpr PersistedItem<std::string> LeaguePersistedData{"LeaguePersistedData", ""};
  // For testers: boards show each bot's id in place of its name.
  static constexpr PersistedItem<bool> ForceLeagueIDsToShow{"ForceLeagueIDsToShow", false};
};

}  // namespace belay::competitions::tournament
