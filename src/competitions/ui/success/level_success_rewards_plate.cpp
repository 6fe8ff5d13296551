/*
 * Shows what a level earned as a row of cells, the first for coins and the rest for collectibles.
 * Each collectible cell keeps the amount after the multiplier but at first shows it divided back.
 * The full amount appears when the cell's clip hits, or at once when ShowPaidAmounts is called.
 * Prepare must come first, as it sets the amounts and chooses the clips.
 */
#include "competitions/ui/success/level_success_rewards_plate.h"

#include "competitions/ui/league_look.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"
#include "ui_kit/kit.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;
using meta::CollectibleType;

constexpr float kCollectibleMultiplyAnimationDelay = 0.15f;
constexpr float kCellSize = 240;

// The tolerance grows with the larger value, and two zeros count as equal.
bool AreEqual(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

LevelSuccessReward& AddCell(Node& row) {
  Node& root = row.AddChild("Reward").Sized(kCellSize + 20, kCellSize + 20);
  auto& cell = root.Add<LevelSuccessReward>();
  cell.back = AddWell(root, root.sizeDelta).Get<Image>();
  cell.amountText = AddItem(root, "items/currency_1", "", kCellSize);
  Node& item = PlateOf(*cell.amountText);
  cell.icon = item.Find("Icon")->Get<Image>();
  cell.multiplierParticle = AddSparkleBurst(root, 260);

  const Clip hit = Punch(item, 1.35f).At(0, [&cell] { cell.multiplierParticle->Play(); });
  // The number changes 0.07 seconds into the hit. The coin clip leaves this step out, as the
  // screen sets the coins' amount itself.
  const Clip multiply = Clip(hit).At(0.07f, [&cell] { cell.MultiplyAmount(); });
  cell.animator = root.Add<Animator>()
                      .Add(Clip(hit).Named("OnCoinMultiplierReceive"))
                      .Add(Clip(multiply).Named("OnMultiplierReceive"))
                      .Add(Clip(multiply).Named("SeasonalMultiplierReceive"))
                      .Add(Clip("SeasonalEventSuccess").With(Punch(item), 0.6f))
                      .Add(Clip("SeasonalEventFail").With(Shake(item), 0.6f));
  return cell;
}

}  // namespace

void LevelSuccessReward::ShowAmount(int amount, float multiplierAmount) {
  _amount = amount;
  // Rounds up: 7 at a multiplier of 2 shows 4, and MultiplyAmount later shows the stored 7. The
  // multiplier must not be 0.
  amountText->SetText(std::to_string(CeilToInt(static_cast<float>(amount) / multiplierAmount)));
}

void LevelSuccessReward::Prepare(const meta::CollectibleData& collectible, float multiplierAmount,
                                 const Parameters& levelSuccess) {
  // Comes before the switch, as PrepareSeasonal may call MultiplyAmount, which needs the stored
  // amount.
  ShowAmount(collectible.amount, multiplierAmount);
  _multiplierClip = "OnMultiplierReceive";
  back->color = kPaperShade;
  switch (collectible.collectibleType) {
    case CollectibleType::Trophy: return icon->SetSprite(ActiveTrophySprite());
    case CollectibleType::StarCollection: return icon->SetSprite("items/star_collection");
    case CollectibleType::SeasonalEvent: return PrepareSeasonal(levelSuccess);
  }
}

void LevelSuccessReward::PrepareSeasonal(const Parameters& levelSuccess) {
  using live_events::SeasonalEventHelper;
  icon->SetSprite(SeasonalEventHelper::GetCollectibleSprite());
  back->color = kClear;
  _multiplierClip = "SeasonalMultiplierReceive";
  // A missing key counts as no event, and the cell then keeps its clear back.
  if (SeasonalEventHelper::EventActiveKey.Get(levelSuccess) != true) return;

  const float gained = SeasonalEventHelper::EventCollectibleAmount.GetOr(levelSuccess, 0);
  const float multiplied = SeasonalEventHelper::EventCollectibleMultipliedAmount.GetOr(levelSuccess, 0);
  const bool isCombo = SeasonalEventHelper::GetActiveEventType() == live_events::SeasonalEventGamePlayType::Combo;
  // A gain of 0 is a failure except in a combo event, where it plays neither clip. The back turns
  // red at 0 in both cases.
  if (isCombo ? gained < 0 : gained <= 0) {
    animator->Play("SeasonalEventFail");
  } else if (!isCombo) {
    animator->Play("SeasonalEventSuccess");
  }
  back->color = Face(gained > 0 ? Hue::Green : Hue::Red).WithAlpha(0.45f);
  // The multiplier did not touch this amount, yet it was shown divided. An amount of 5 at a
  // multiplier of 2 would read 3, so the full one is shown now and the clip is dropped.
  if (AreEqual(gained, multiplied)) {
    MultiplyAmount();
    _multiplierClip = nullptr;
  }
}

void LevelSuccessReward::ReceiveMultiplier() {
  if (_multiplierClip) animator->Play(_multiplierClip);
}

void LevelSuccessRewardsPlate::Prepare(int coins, std::vector<meta::CollectibleData> collectibles,
                                       float multiplierAmount, const Parameters& levelSuccess) {
  CoinCell().ShowAmount(coins);
  // The cell of an earlier level must not serve as the source of a flight when this level has no
  // trophies.
  _trophyRect = nullptr;
  // The types are declared in the order in which they are shown.
  std::ranges::stable_sort(collectibles, {}, &meta::CollectibleData::collectibleType);
  for (size_t i = 1; i < cells.size(); ++i) {
    // Cell 0 is the coins', so collectible i - 1 goes to cell i. Active cells thus have no gap
    // between them, and the loops in the methods below can stop at the first inactive one.
    cells[i]->GetNode().SetActive(i <= collectibles.size());
    if (i > collectibles.size()) continue;
    cells[i]->Prepare(collectibles[i - 1], multiplierAmount, levelSuccess);
    if (collectibles[i - 1].collectibleType == CollectibleType::Trophy) _trophyRect = cells[i]->icon->GetNode();
  }
}

void LevelSuccessRewardsPlate::MultiplyCollectibles() {
  for (size_t i = 1; i < cells.size() && cells[i]->GetNode().IsActive(); ++i) {
    // The cells are hit one after another, at 0, 0.15, 0.3 seconds and so on.
    CallAfter(WhileEnabled(), kCollectibleMultiplyAnimationDelay * static_cast<float>(i - 1),
              [cell = cells[i]] { cell->ReceiveMultiplier(); });
  }
}

void LevelSuccessRewardsPlate::ShowPaidAmounts() {
  // Sets the stored amount rather than multiplying again, so a clip that hits later shows the same
  // number.
  for (size_t i = 1; i < cells.size() && cells[i]->GetNode().IsActive(); ++i) cells[i]->MultiplyAmount();
}

LevelSuccessRewardsPlate& AddRewardsPlate(Node& parent) {
  Node& row = AddRow(parent, 30).Named("Rewards");
  auto& plate = row.Add<LevelSuccessRewardsPlate>();
  // The bound is inclusive to make one cell more than there are types, for the coins.
  for (size_t i = 0; i <= EnumValues<CollectibleType>().size(); ++i) plate.cells.emplace_back(AddCell(row));
  return plate;
}

}  // namespace belay::competitions
