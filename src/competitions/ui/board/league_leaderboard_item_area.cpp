/*
 * Fills one row view from a cell's data. UpdateUIForPrepare sets everything for a new entry and
 * ends in UpdateUI, which can be called alone while the row climbs. Views are reused, so each call
 * must overwrite what the last entry left behind.
 */
#include "competitions/ui/board/league_leaderboard_item_area.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/persisted_types.h"
#include "competitions/ui/league_look.h"
#include "framework/audio/audio_manager.h"
#include "meta/presentation/reward_tooltip.h"

namespace belay::competitions {

using namespace views;
namespace {

// By change status, from demotion.
constexpr const char* kZonePlates[] = {"kit/tile_red", "kit/card", "kit/tile_green"};
constexpr const char* kUserPlate = "kit/button_yellow";
// By place.
constexpr const char* kMedals[] = {"trophies/medal_gold", "trophies/medal_silver", "trophies/medal_bronze"};
constexpr const char* kChests[] = {"items/chest_big", "items/chest_medium", "items/chest_small"};
constexpr int kPodiumPlaces = 3;

}  // namespace

void LeagueLeaderboardItemArea::OnCreate() {
  // Registered once per view; the tooltip reads _prize at the time of the click.
  rewardButton->AddListener(this, [this] { ShowTooltip(); });
}

void LeagueLeaderboardItemArea::UpdateUIForPrepare(const CellData& row) {
  const LeagueViewData& data = row.Data;
  if (data.IsUser) {
    background->SetSprite(kUserPlate);
    nameText->SetText(meta::ProfileHelper::GetPlayerName());
    avatar->SetUserVisuals();
  } else {
    const bool showId = PersistenceManager::Get(tournament::PersistedTypes::ForceLeagueIDsToShow);
    // Change status -1, 0 and 1 become index 0, 1 and 2. The clamp keeps larger steps inside the
    // table.
    background->SetSprite(kZonePlates[std::clamp(row.Prize.ChangeStatus, -1, 1) + 1]);
    nameText->SetText(showId ? std::to_string(data.Id) : data.Name);
    avatar->SetBotVisuals(data.Icon, data.Frame);
  }
  trophyIcon->SetSprite(ActiveTrophySprite());
  // Default is played explicitly, to end the highlight of a view that showed the player before.
  animator->Play(data.IsUser && !row.isCompleteScreen ? "UserHighlight" : "Default");
  UpdateUI(row.Order, data.Progress, row.Prize);
}

void LeagueLeaderboardItemArea::UpdateUI(int order, int trophies, const EndInfo& prize) {
  _prize = prize;
  // Order 1 gives 0 and order 7 gives 2, so lower places stay in range: their medal is hidden, but
  // a booster prize shows the small chest. Order must be at least 1.
  const int podiumStep = std::min(order, kPodiumPlaces) - 1;
  placeText->SetText(std::to_string(order));
  medal->SetSprite(kMedals[podiumStep]);
  medal->GetNode().SetActive(order <= kPodiumPlaces);
  trophyText->SetText(std::to_string(trophies));

  const bool hasBoosters = prize.BoosterRewardAmount > 0;
  rewardIcon->SetSprite(hasBoosters ? kChests[podiumStep] : "items/currency_1");
  rewardIcon->GetNode().Scaled(hasBoosters ? 1 : 0.72f);
  rewardText->SetText(hasBoosters ? "" : std::to_string(prize.CoinRewardAmount));
  // Only a chest takes the pointer, as its contents need the tooltip; a coin prize already shows
  // its amount.
  rewardButton->GetNode().blocksPointer = hasBoosters;
}

void LeagueLeaderboardItemArea::OnScrollAnimComplete() {
  AudioManager::PlayAudio(AudioType::SuccessHit);
  animator->Play("UserItemHitAnimation");
}

void LeagueLeaderboardItemArea::ShowTooltip() {
  meta::RewardTooltip::ShowTooltip(rewardIcon->GetNode(),
                                   {{InventoryItemType::Currency1, _prize.CoinRewardAmount},
                                    {LeagueHelper::GetWeekBoosterRewardType(), _prize.BoosterRewardAmount}});
}

}  // namespace belay::competitions
