/*
 * Settles the ended league as the screen is prepared, then shows the outcome. The old standing is
 * read, the prize is added, the next tournament is tried and the new standing is read, in that
 * order. Claiming releases the delayed amounts and passes the menu flow on.
 */
#include "competitions/ui/results/league_result_screen.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/league_look.h"
#include "competitions/ui/results/league_result.h"
#include "engine/core/routine.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "meta/presentation/sprite_library_helper.h"

namespace belay::competitions {

using namespace views;
namespace {

constexpr float kSoundDelay = 0.75f;

}  // namespace

void LeagueResultScreen::PrepareOnce() {
  claimButton->AddListener(this, [this] { OnClaimClicked(); });
}

void LeagueResultScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  _onFlowComplete = ParametersAs<LeagueResultScreenParameters>(parameters).onComplete;

  // These must be read before TryStartNewTournament, since the same getters supply the new
  // standing afterwards. The user index is 0-based, so index 0 becomes place 1.
  LeagueResult result{.place = LeagueHelper::GetUserIndex() + 1,
                      .oldType = TournamentHelper::GetActiveTournamentType(),
                      .oldTier = LeagueHelper::GetLeagueType()};
  _rewards = LeagueHelper::GetWeekReward(result.place);
  for (const RewardData& reward : _rewards) InventoryHelper::AddInventoryItem(reward, "trophy_league", "", true);
  _canStartNewTournament = TournamentHelper::TryStartNewTournament(false);
  result.newType = TournamentHelper::GetActiveTournamentType();
  result.newTier = LeagueHelper::GetLeagueType();

  // The order of the array matters: coins come first, boosters second.
  const auto& [coins, boosters] = _rewards;
  coinReward->Prepare(coins);
  boosterAmount->SetText(fmt::format("x{}", boosters.Amount));
  boosterImage->SetSprite(meta::SpriteLibraryHelper::GetSprite(boosters.Type));
  // The clip also shows or hides the booster item, so a prize without boosters needs the other
  // one.
  animator->Play(boosters.Amount > 0 ? "LeagueResultsScreenAnim2" : "LeagueResultsScreenAnim1 0");

  title->SetText(result.Title());
  content->SetText(result.Content());
  trophy->SetSprite(ActiveTrophySprite());
  confetti->SetActive(result.IsCelebrated());
  CallAfter(WhileEnabled(), kSoundDelay, [] { AudioManager::PlayAudio(AudioType::TournamentReward); });
}

void LeagueResultScreen::OnClaimClicked() {
  // Matches the amounts added in Prepare, reward by reward; nothing new is granted here.
  for (const RewardData& reward : _rewards) InventoryHelper::ReduceDelayed(reward.Type, reward.Amount);
  if (_canStartNewTournament) {
    HideScreen();
    // With a new tournament the intro takes over the completion, and the emptied field keeps it
    // from running twice.
    ShowTournamentIntro(false, std::exchange(_onFlowComplete, nullptr));
  } else {
    InvokeOnce(_onFlowComplete);
    HideScreen();
  }
}

}  // namespace belay::competitions
