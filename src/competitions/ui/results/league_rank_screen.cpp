/*
 * Runs the ladder screen. Prepare sets every tier to idle and, unless the league is locked, plays
 * one clip on the player's tier, whose end brings up the way on. The buttons then start a first
 * tournament, open the leaderboard or hand control back through `_onFlowComplete`. Tiers are cast
 * to indexes into `rankItems`, so that list must be in tier order.
 */
#include "competitions/ui/results/league_rank_screen.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "engine/render/particles.h"
#include "gameplay/progress/level_helper.h"
#include "ui_kit/popup.h"

namespace belay::competitions {

// The callback is stored before the clip starts and replaces one left by an earlier clip.
// OnRankUpAnimComplete runs it.
void LeagueRankItem::PlayAnimation(Action onComplete, std::string_view animationName) {
  _onComplete = std::move(onComplete);
  animator->Play(animationName);
}

void LeagueRankScreen::PrepareOnce() {
  backButton->AddListener(this, [this] { OnBackButtonClicked(); });
  continueButton->AddListener(this, [this] {
    // The test is made at the click, not when the listener is added, so one button serves both
    // cases.
    TournamentHelper::IsTournamentActive() ? OnContinueButtonClicked() : OnFirstStartButtonClicked();
  });
}

void LeagueRankScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& given = ParametersAs<LeagueRankScreenParameters>(parameters);
  _isFromInfo = given.isFromInfo;
  _onFlowComplete = given.onFlowComplete;

  const int openLevel = TournamentHelper::OpenLevel();
  // A running tournament lifts the lock even below the opening level.
  const bool locked = gameplay::LevelHelper::GetLevelIndex() < openLevel && !TournamentHelper::IsTournamentActive();
  lockPanel->SetActive(locked);
  lockText->SetText(fmt::format("Trophy League will unlock at Level {}!", openLevel));
  ShowTrophyVisuals();
  SetParticleActive(true);
  backButton->GetNode().SetActive(locked || _isFromInfo);
  continueButton->GetNode().SetActive(_isFromInfo);
  // Idling hides the climber and the glow on every tier, so that the clip below shows them on the
  // player's alone. The null callback also drops one left from an earlier showing.
  for (const Handle<LeagueRankItem>& item : rankItems) item->PlayAnimation(nullptr, "RankIdle");
  if (locked) return;

  const LeagueType tier = LeagueHelper::GetLeagueType();
  // From info the tier is compared with itself, so "RankStabil" plays. Otherwise a move from tier
  // 2 to tier 3 plays "RankUp" on item 3.
  const LeagueType before = _isFromInfo ? tier : LeagueHelper::GetPrevLeagueType();
  const auto offerWayOn = [this] {
    backButton->GetNode().SetActive(_isFromInfo && TournamentHelper::IsCurrentTournamentActive());
    continueButton->GetNode().SetActive(true);
  };
  rankItems[static_cast<int>(tier)]->PlayAnimation(offerWayOn, tier > before   ? "RankUp"
                                                               : tier < before ? "RankDown"
                                                                               : "RankStabil");
}

void LeagueRankScreen::SetTrophyVisualsActive(bool active) {
  for (const Handle<LeagueRankItem>& item : rankItems) item->GetNode().SetActive(active);
}

void LeagueRankScreen::SetParticleActive(bool isActive) {
  for (Particles* particles : GetNode().GetAllInChildren<Particles>()) particles->GetNode().SetActive(isActive);
}

void LeagueRankScreen::UpdateRankVisuals(LeagueType leagueType) {
  for (int i = 0; i < std::ssize(rankItems); ++i) rankItems[i]->SetRankBgEnable(i == static_cast<int>(leagueType));
}

void LeagueRankScreen::LeaveLadder() {
  // Particles and trophies go only once the fade is over, or they would vanish from a visible
  // screen. Prepare turns both on again.
  ui_kit::AfterFadingOut(*this, [this] {
    SetParticleActive(false);
    HideTrophyVisuals();
  });
}

void LeagueRankScreen::OnFirstStartButtonClicked() {
  // The tournament has to start first, since ShowLeaderboard picks the board of the active one.
  TournamentHelper::TryStartNewTournament(true);
  ShowLeaderboard(false, std::exchange(_onFlowComplete, nullptr));
  HideScreen();
}

void LeagueRankScreen::OnContinueButtonClicked() {
  HideScreen();
  if (_isFromInfo) return;
  if (TournamentHelper::GetPreviousTournamentType()) {
    InvokeOnce(_onFlowComplete);
  } else {
    // The exchange empties the field as the completion passes to the leaderboard, so this screen
    // cannot run it as well.
    ShowLeaderboard(false, std::exchange(_onFlowComplete, nullptr));
  }
  LeaveLadder();
}

// The way out of a locked league must let the menu flow go on too.
void LeagueRankScreen::OnBackButtonClicked() {
  LeaveLadder();
  HideScreen();
  InvokeOnce(_onFlowComplete);
}

}  // namespace belay::competitions
