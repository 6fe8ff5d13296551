/*
 * Opens the league board page with the buttons that fit the state of the current tournament, then
 * scrolls to the new user's row. The action that ends the flow is kept from Prepare on, and leaves
 * the page by one of two ways: Claim hands it to the result screen, while Back and Continue run it
 * here.
 */
#include "competitions/ui/board/league_leaderboard_screen.h"

#include "competitions/tournament/tournament_helper.h"
#include "competitions/tournament/tournament_screen_helper.h"
#include "competitions/ui/league_look.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/popup.h"

namespace belay::competitions {

using namespace views;
namespace {

constexpr float kJumpDelay = 0.5f;
constexpr float kJumpSeconds = 0.7f;

}  // namespace

void LeagueLeaderboradScreen::PrepareOnce() {
  claimButton->AddListener(this, [this] { OnClaimButtonClicked(); });
  backButton->AddListener(this, [this] { OnContinueButtonClicked(); });
  continueButton->AddListener(this, [this] { OnContinueButtonClicked(); });
  infoButton->AddListener(this, [this] { InfoButtonClicked(); });
}

void LeagueLeaderboradScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& given = ParametersAs<LeagueLeaderboradScreenParameters>(parameters);
  _onFlowComplete = given.onFlowComplete;
  background->color = ui_kit::Shade(BoardHue());
  board->Show(false);

  const bool ended = TournamentHelper::IsCurrentTournamentEnded();
  continueButton->GetNode().SetActive(!ended);
  backButton->GetNode().SetActive(!ended);
  claimButton->GetNode().SetActive(ended);
  // The caller's wish for the info button counts only while the league still runs.
  infoButton->GetNode().SetActive(given.showInfoButton && !ended);
  // The row index is read when the delay runs out, not when it is set.
  CallAfter(WhileEnabled(), kJumpDelay,
            [this] { board->JumpToSpecificCell(board->entries.newUserIndex, kJumpSeconds); });
}

void LeagueLeaderboradScreen::OnClaimButtonClicked() {
  // Emptying the field leaves the result screen as the only holder of the action.
  ScreenManager::ShowScreen(TournamentScreenHelper::GetResultScreenToShow(), std::exchange(_onFlowComplete, nullptr));
  HideScreen();
}

void LeagueLeaderboradScreen::OnContinueButtonClicked() {
  InvokeOnce(_onFlowComplete);
  // StopParticles takes the whole title down, so it waits for the fade; done at once, the title
  // would vanish from a page still in view.
  ui_kit::AfterFadingOut(*this, [this] { namePanel->StopParticles(); });
  HideScreen();
}

void LeagueLeaderboradScreen::InfoButtonClicked() {
  if (TournamentHelper::GetActiveTournamentType() == TournamentType::Tournament3) return ShowRankScreen(true, nullptr);
  // The overlay has a Continue of its own, which this page's would show through as a second, dim one.
  continueButton->GetNode().SetActive(false);
  // The page may be gone by the time the overlay closes, hence the handle and its check.
  ShowTournamentIntro(true, nullptr, [page = Handle<LeagueLeaderboradScreen>(this)] {
    if (page) page->continueButton->GetNode().SetActive(true);
  });
}

}  // namespace belay::competitions
