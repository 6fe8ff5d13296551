/*
 * Ends a tournament that is due to end, then shows the leaderboard or the intro if one is called
 * for. Process either hands onComplete to the screen it shows or invokes it itself, so the
 * caller's flow can go on.
 */
#include "competitions/tournament/tournament_flow_item.h"

#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/screen_parameters.h"
#include "gameplay/progress/level_helper.h"

namespace belay::competitions {
namespace {

bool IsIntroDue() {
  if (gameplay::LevelHelper::GetLevelIndex() < TournamentHelper::OpenLevel()) return false;
  // No earlier tournament and none running; a break between tournaments also calls for the intro.
  const bool isFirstStart = !TournamentHelper::GetPreviousTournamentType() && !TournamentHelper::IsTournamentActive();
  return isFirstStart || TournamentHelper::GetPersistedData().IsInBreak;
}

}  // namespace

bool TournamentFlowItem::ShouldProcess(bool) { return TournamentHelper::IsCurrentTournamentEnded() || IsIntroDue(); }

void TournamentFlowItem::Process(Action onComplete) {
  TournamentHelper::EndTournamentIfNeeded();
  if (IsReadyToProcess(false)) {
    // Checked before the intro, so final standings take precedence when both are due.
    if (TournamentHelper::IsCurrentTournamentEnded()) return ShowLeaderboard(false, std::move(onComplete));
    if (IsIntroDue()) return ShowTournamentIntro(false, std::move(onComplete));
  }
  Invoke(onComplete);
}

}  // namespace belay::competitions
