/*
 * Fills tooltips for a list of rewards, for a trophy multiplier and for a booster with a time
 * limit. Each method hands TooltipView::Show a callback that puts the content into a row. Where
 * the callback captures by reference, it must run before ShowTooltip returns.
 */
#include "meta/presentation/reward_tooltip.h"

#include "competitions/league/league_helper.h"
#include "meta/presentation/sprite_library_helper.h"
#include "ui_kit/kit.h"

namespace belay::meta {

using views::TooltipPlacement;
using views::TooltipView;

using namespace ui_kit;

void RewardTooltip::ShowTooltip(Node& caller, const std::vector<RewardData>& rewards, float verticalOffset,
                                int sortingOrder) {
  ShowTooltip(caller, rewards, {.verticalOffset = verticalOffset, .sortingOrder = sortingOrder});
}

void RewardTooltip::ShowTooltip(Node& caller, const std::vector<RewardData>& rewards,
                                const TooltipPlacement& placement) {
  // Rewards after the fourth are dropped without any hint in the tooltip.
  constexpr size_t kMostThatFit = 4;
  TooltipView::Show(caller, placement, [&](Node& row) {
    for (size_t i = 0; i < std::min(rewards.size(), kMostThatFit); ++i) {
      // The plus sign goes before each item but the first, so three rewards get two of them.
      if (i > 0) AddText(row, "+", Plain(70), {50, 90});
      AddItem(row, SpriteLibraryHelper::GetSprite(rewards[i].Type, SpriteStyle::Ribbon),
              std::to_string(rewards[i].Amount), 190);
    }
  });
}

void MultiplierTooltip::ShowTooltip(Node& caller, int multiplierLength, const TooltipPlacement& placement) {
  TooltipView::Show(caller, placement, [&](Node& row) {
    // Relies on the leagues being numbered from 0 in the order of the trophy sprites, which run on
    // from BronzeTrophy at 60. A league with the value 2 gives 62, GoldTrophy.
    const int trophy =
        static_cast<int>(SpriteType::BronzeTrophy) + static_cast<int>(competitions::LeagueHelper::GetLeagueType());
    AddImage(row, SpriteLibraryHelper::GetSprite(static_cast<SpriteType>(trophy)), Vec2(150));
    // Whole minutes only: 900 seconds read as 15, and 90 as 1.
    AddText(row, fmt::format("Double trophies for {} minutes!", multiplierLength / 60), Paragraph(48), {440, 150});
  });
}

void TimeLimitedBoosterTooltip::ShowTooltip(Node& caller, const TooltipPlacement& placement) {
  TooltipView::Show(caller, placement, [](Node& row) {
    AddImage(row, "icons/clock", Vec2(130));
    AddText(row, "Free to use until the time runs out!", Paragraph(48), {480, 150});
  });
}

}  // namespace belay::meta
