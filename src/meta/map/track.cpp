/*
 * Fills one reusable map cell for a level and keeps its plate and rope right while the list
 * scrolls. Prepare sets everything for a level; PrepareForProgressAnimation changes only the look
 * that depends on `diff`, and PlayProgressAnimation tweens from the old look to the new one. Each
 * late update then works out the plate's alpha from the cell's height and hangs the rope anew when
 * its state flips. The flag isLevelBatchAnimationApplied is shared by all cells, and
 * SagaController clears it when the map starts.
 */
#include "meta/map/track.h"

#include "config/config_system.h"
#include "economy/rewards/saga_chest_helper.h"
#include "engine/ui/recycling_list.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_collectibles.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "meta/flow/menu_flow_manager_base.h"
#include "meta/map/saga_controller.h"
#include "meta/presentation/reward_tooltip.h"
#include "views/level_looks.h"

namespace belay::meta {

using views::kLevelLooks;
namespace {

using gameplay::LevelType;
using ui_kit::Hue;

constexpr float kCurrentScale = 1.26f;
// A class whose factor rounds to no gain shows no badge.
constexpr float kLeastBadgeFactor = 1.01f;

// Passed levels are gray whatever their class. The class's own hue shows on the current level and
// on special ones ahead; a Normal level ahead is blue.
Hue HueOf(int diff, LevelType type) {
  if (diff < 0) return Hue::Gray;
  return diff > 0 && type == LevelType::Normal ? Hue::Blue : kLevelLooks[static_cast<int>(type)].hue;
}

std::string CoinText(int levelId) {
  for (const RewardData& reward : gameplay::LevelHelper::GetLevelInfo(levelId).reward_data) {
    if (reward.Type == InventoryItemType::Currency1) return std::to_string(reward.Amount);
  }
  // Empty text when the level pays no Currency1; otherwise the first such reward counts.
  return {};
}

}  // namespace

void Track::Prepare(int levelId, int diff, LevelType levelType) {
  _levelId = levelId;
  _levelType = levelType;
  levelText->SetText(std::to_string(levelId));
  // A cell taken anew shows once its fade in its new place is known.
  contents->alpha = 0;
  // Needs _levelType set already, since the plate's hue is chosen from it.
  PrepareForProgressAnimation(diff);
  // This rope leads down to the level below, so it is yellow from the current level (diff 0)
  // downwards and orange from diff 1 up.
  tailImage->SetSprite(ui_kit::InHue("map/rope", diff < 1 ? Hue::Yellow : Hue::Orange));
  // The tags are set only further down, which does no harm here: HangRope uses them only for a
  // fading plate.
  HangRope(false, false);
  for (const Handle<Image>& rope : groundRope) rope->GetNode().SetActive(levelId == 1);
  passedMark->SetActive(diff < 0);
  for (size_t i = 0; i < cardSprites.size(); ++i) cardSprites[i]->SetActive(static_cast<size_t>(levelType) == i + 1);

  sagaChest->SetActive(diff >= 0 && economy::SagaChestHelper::GetDataForLevel(levelId));
  sagaCoin->SetActive(diff >= 0 && levelType != LevelType::Normal &&
                      ConfigSystem::GetBool(ConfigKey::SagaCoinIconsEnabled));
  sagaCoinText->SetText(CoinText(levelId));
  PrepareMultiplier(diff);
}

void Track::OnChestClick() {
  // Looked up at the click by _levelId, because the same cell serves different levels in turn.
  const auto chest = economy::SagaChestHelper::GetDataForLevel(_levelId);
  if (chest) RewardTooltip::ShowTooltip(*sagaChest, chest->free_rewards, 90);
}

void Track::PrepareMultiplier(int diff) {
  using live_events::MultiplierManager;
  const float factor = MultiplierManager::GetLevelTypeMultiplier(_levelType);
  multiplierCollectible->multiplyAmount = factor;
  multiplierText->SetText(fmt::format("X{:.0f}", factor));
  const bool hasBadge = factor > kLeastBadgeFactor;
  // The order of the tests matters: the exchange runs only for the current level with a badge, so
  // no other cell can use up the one turn. A cell rebuilt later by scrolling finds the flag set
  // and does not count the factor twice.
  const bool isDue = hasBadge && diff == 0 && !std::exchange(isLevelBatchAnimationApplied, true);
  const bool flies = isDue && MenuFlowManagerBase::IsAfterWin();
  // On the current level the badge shows only when it is about to fly; levels ahead show theirs as
  // a plain notice.
  multiplierCollectible->GetNode().SetActive(flies || (hasBadge && diff > 0));
  if (flies) {
    MultiplierManager::RegisterCollectible(*multiplierCollectible);
  } else if (isDue) {
    MultiplierManager::UpdateDividerOnStart(factor);
  }
}

void Track::PrepareForProgressAnimation(int diff) {
  // A tween still running from the cell's former look would go on changing the scale and alpha set
  // below.
  KillTweens(this);
  _reachOfShownParts.reset();
  statusImage->SetSprite(ui_kit::InHue("kit/button", HueOf(diff, _levelType)));
  formerStatusImage->GetNode().alpha = 0;
  levelRoot->Scaled(diff == 0 ? kCurrentScale : 1);
  for (const Handle<Node>& object : currentObjects) object->SetActive(diff == 0);
}

void Track::PlayProgressAnimation(int toDiff, float duration) {
  // Must be copied before the call below replaces the plate's sprite.
  formerStatusImage->SetSprite(statusImage->SpriteName());
  const Vec2 formerScale = levelRoot->scale;
  PrepareForProgressAnimation(toDiff);
  // The call above has set the final scale. It is taken as the tween's goal and the old one put
  // back as its start: going from diff 1 to 0 runs from 1 to 1.26.
  const Vec2 scale = std::exchange(levelRoot->scale, formerScale);
  formerStatusImage->GetNode().alpha = 1;
  Sequence(this)
      .Append(TweenAlpha(formerStatusImage->GetNode(), 0, duration))
      .Join(TweenScale(*levelRoot, scale, duration).SetEase(Ease::OutBack));
}

void Track::HangRope(bool throughPlate, bool fading) {
  _isRopeThroughPlate = throughPlate;
  _isFading = fading;
  const bool hasTag = std::ranges::any_of(cardSprites, [](const Handle<Node>& tag) { return tag->IsActive(); });
  const float foot = hasTag ? kTagRise - kTagSize.y / 2 : 0;
  const float under = fading ? foot : kRopeTuck;
  const float top = throughPlate ? kPlateHeight / 2 : under - kPlateHeight / 2;
  // Top is measured from this plate's middle, and the next plate lies 672.5 * 0.65 = 437.125
  // lower. At rest top is 6 - 115 = -109 and the length 219.125, which ends 6 units inside the
  // next plate. Fading with a tag, the foot is 8 - 32 = -24, so top is -139 and the length
  // 189.125, with the same lower end.
  const float length = top + kHeight * kMapZoom - kPlateHeight / 2 + kRopeTuck;
  tailImage->GetNode().At(0, top);
  tailImage->fillAmount = _levelId == 1 ? 1 : length / tailImage->GetNode().sizeDelta.y;
}

// The current level's glow is a soft light, not a part that the list would be seen to cut.
float Track::ReachOfShownParts() {
  if (_reachOfShownParts) return *_reachOfShownParts;
  const float middle = contents->CanvasPosition().y;
  float top = middle;
  // The glow must stay first in currentObjects, or another part is left out of the measure.
  const Node* glow = &*currentObjects.front();
  const auto reach = [&top, glow](const Node& parent) {
    for (const Node* part : parent.Children()) {
      if (part->IsActive() && part != glow) top = std::max(top, part->CanvasBounds().max.y);
    }
  };
  reach(*contents);
  reach(*levelRoot);
  // Kept as a distance from the middle, so scrolling does not make it stale; a change of look
  // clears it.
  return *(_reachOfShownParts = top - middle);
}

// Behind the Play button the plate would seem to wear the button's class tag. Near the top it is gone before the list
// would cut any part of it and before the ring would hang over it.
void Track::OnLateUpdate() {
  constexpr float kFadeUnits = 110;
  const Handle<SagaController> map = SagaController::Instance();
  const float listTop = GetNode().GetInParents<RecyclingList>()->GetNode().CanvasBounds().max.y;
  const float ceiling = map && map->anchorRing ? std::min(listTop, map->anchorRing->CanvasBounds().min.y) : listTop;
  const float height = contents->CanvasPosition().y;
  // Runs from 0 when the highest part touches the ceiling to 1 at 110 units below it; 55 units
  // give 0.5.
  const float fromTop = InverseLerp(0, kFadeUnits, ceiling - height - ReachOfShownParts());
  // Without a Play button, kHeight lies beyond the upper bound of 200, so the plate is not faded
  // from below.
  const float rise = map && map->playButton ? height - map->playButton->GetNode().CanvasBounds().max.y : kHeight;
  const float behindPlay = InverseLerp(60, 200, rise);
  contents->alpha = std::min(fromTop, behindPlay);
  // Once gone at the top, the rope runs on through its place up to the ring.
  const bool throughPlate = behindPlay < 1 || fromTop == 0;
  const bool fading = fromTop < 1;
  // HangRope stores both states, so the rope is laid out again only when one of them flips.
  if (_isRopeThroughPlate != throughPlate || _isFading != fading) HangRope(throughPlate, fading);
}

}  // namespace belay::meta
