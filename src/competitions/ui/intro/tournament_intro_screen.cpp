/*
 * Shows the player's place on the track of tournaments, then leads on to the next screen. Prepare
 * either fills the track or, when there is nothing to show on it, goes straight on. Continue stops
 * the sounds and, unless the page was opened for information, lets Proceed start a tournament if
 * one is needed and choose between rank screen, gathering screen and board. The flow's completion
 * action is passed along that chain, to be run at its end.
 */
#include "competitions/ui/intro/tournament_intro_screen.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "competitions/tournament/tournament_screen_helper.h"
#include "framework/audio/audio_manager.h"
#include "framework/screens/screen_manager.h"

namespace belay::competitions {
namespace {

constexpr float kFillDuration = 1;
constexpr float kPlateLead = 0.5f;
// Shares of the track.
constexpr float kTournamentSpan = 0.4f;
constexpr float kFillSpan = 0.2f;

// The shine comes 1.45 seconds after the start. OnContinueClick stops both sounds, as the player
// may leave while they play.
Routine PlayFillSounds() {
  co_await Seconds(0.05f);
  AudioManager::PlayAudio(AudioType::TournamentIntroFill);
  co_await Seconds(1.4f);
  AudioManager::PlayAudio(AudioType::TournamentIntroShine);
}

// The new league is announced before the flow's own action runs. Timers set up with FollowLeague
// restart on that signal.
void ShowTierThenStartNewLeague(Action onFlowComplete) {
  ShowRankScreen(false, [onFlowComplete] {
    LeagueHelper::OnNewLeagueStart.Raise();
    Invoke(onFlowComplete);
  });
}

// An empty value compares unequal, so having no previous tournament counts as not weekly.
bool IsWeekly(std::optional<TournamentType> type) { return type == TournamentType::Tournament3; }

}  // namespace

void TournamentIntroScreen::PrepareOnce() {
  continueButton->AddListener(this, [this] { OnContinueClick(); });
}

void TournamentIntroScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  _parameters = ParametersAs<TournamentIntroScreenParameters>(parameters);
  const TournamentType active = TournamentHelper::GetActiveTournamentType();
  // After one weekly tournament follows another, the track has no progress to show, and the tier
  // is shown instead.
  if (IsWeekly(active) && IsWeekly(TournamentHelper::GetPreviousTournamentType())) {
    ShowTierThenStartNewLeague(_parameters.onFlowComplete);
    return HideScreen();
  }
  // Takes the same path as a press of Continue, without playing the fill.
  if (!TournamentHelper::IsAllTournamentsEnabled()) return OnContinueClick();

  PlayFillAnimation(static_cast<int>(active));
  continueAreaText->SetText(
      "Qualify for Trophy League by completing the <color=\"red\"> 1 Hour </color> and <color=\"red\"> 24 Hour "
      "</color>Tournaments!");
}

void TournamentIntroScreen::PlayFillAnimation(int activeTournament) {
  StartRoutine(WhileEnabled(), PlayFillSounds());
  // Each type fills its own stretch: 0 to 0.2 for value 0, 0.4 to 0.6 for 1, and 0.8 to 1 for 2.
  // The ends are where the view places the stops.
  const float start = kTournamentSpan * static_cast<float>(activeTournament);
  slider->SetValue(start);
  slider->TweenTo(start + kFillSpan, kFillDuration).SetEase(Ease::Linear);

  for (int i = 0; i < std::ssize(tournamentNamePanels); ++i) {
    TournamentNamePanel& panel = *tournamentNamePanels[i];
    // Every plate goes back to waiting first, and the active one stays so until the delayed call
    // below.
    panel.Reset();
    if (i < activeTournament) panel.PlayCompletedAnimation();
    if (i > activeTournament) panel.PlayInactiveAnimation();
  }
  const auto activate = [this, activeTournament] {
    tournamentNamePanels[activeTournament]->PlayActiveAnimation();
    if (!IsWeekly(static_cast<TournamentType>(activeTournament))) return;
    continueAreaText->SetText("Beat levels to collect trophies, qualify for higher leagues and get better rewards!");
  };
  // The plate lights up after half a second, half a second before the fill reaches it. The delay
  // also lets the weekly text replace the one that Prepare sets right after this method.
  CallAfter(WhileEnabled(), kFillDuration - kPlateLead, activate, TimeBase::Real);
}

void TournamentIntroScreen::OnContinueClick() {
  AudioManager::StopAudio(AudioType::TournamentIntroFill);
  AudioManager::StopAudio(AudioType::TournamentIntroShine);
  InvokeOnce(_parameters.onScreenClose);
  if (!_parameters.IsFromInfo) Proceed();
  HideScreen();
}

void TournamentIntroScreen::Proceed() {
  // This comes before the type is read below, so that the choice of screen goes by the state the
  // start leaves behind.
  if (!TournamentHelper::IsTournamentActive() || TournamentHelper::GetPersistedData().IsInBreak) {
    TournamentHelper::TryStartNewTournament(true);
  }
  // Taken out of the field, the action lives on in the lambdas below, whatever becomes of this
  // page.
  const Action onFlowComplete = std::exchange(_parameters.onFlowComplete, nullptr);
  if (IsWeekly(TournamentHelper::GetActiveTournamentType())) return ShowTierThenStartNewLeague(onFlowComplete);

  const Action showBoard = [onFlowComplete] { ShowLeaderboard(false, onFlowComplete); };
  if (!TournamentHelper::IsAllTournamentsEnabled()) return showBoard();
  ScreenManager::ShowScreen(TournamentScreenHelper::GetParticipatingScreenForTournament(), showBoard);
}

}  // namespace belay::competitions
