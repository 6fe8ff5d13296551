/*
 * Builds the result popup and the two reveal clips. Texts and sprites here are placeholders that
 * LeagueResultScreen::Prepare replaces on showing.
 */
#include "competitions/ui/league_look.h"
#include "competitions/ui/results/league_result_screen.h"
#include "ui_kit/kit.h"
#include "views/confetti_player.h"

namespace belay::competitions {

using namespace ui_kit;
using namespace views;

void BuildLeagueResultScreen(Node& root, TournamentType type) {
  auto& screen = root.Add<LeagueResultScreen>();
  // Not closable, so that the player leaves through Claim, which settles the counters and
  // continues the flow.
  const Popup popup = AddPopup(root, {.title = "", .hue = HueOf(type), .closable = false});
  screen.title = popup.title;
  screen.trophy = AddHero(popup.content, TrophySprite(0), 520);
  screen.content = AddText(popup.content, "", Paragraph(), {kPopupInnerWidth, 250});
  screen.content->GetNode().offset.y = 16;

  Node& prize = AddWell(popup.content, {kPopupInnerWidth, 330});
  PlateOf(AddTag(prize, "Your prize", Hue::Purple, {320, 76})).At(kTop, 0, 0);
  Node& items = AddRow(prize, 70).At(0, -14);
  Text& coinAmount = AddItem(items, "items/currency_pack_2", "", 250);
  screen.boosterAmount = AddItem(items, "items/booster_1", "", 250);
  Node& coins = PlateOf(coinAmount);
  // The reward bar sits on the coin item's plate and writes to that item's own label.
  auto& coinReward = coins.Add<LeagueRewardBar>();
  coinReward.amountTexts.emplace_back(coinAmount);
  // The result of Find is used unchecked, so the item must have a child named "Icon".
  coinReward.coinImage = coins.Find("Icon")->Get<Image>();
  screen.coinReward = coinReward;
  Node& boosters = PlateOf(*screen.boosterAmount);
  screen.boosterImage = boosters.Find("Icon")->Get<Image>();

  screen.claimButton = AddButton(popup.content, "Claim", {.text = "Claim"});
  // Starts inactive; Prepare switches it on for celebrated results.
  screen.confetti = AddConfettiShow(root).Inactive();

  // Both clips share their timing and differ only in whether the booster item is active. Their
  // names must match those Prepare plays.
  const auto reveal = [&](const char* name, bool withBoosters) {
    return Clip(name)
        .Active(boosters, withBoosters)
        .With(PopIn(*screen.trophy->GetNode().Parent(), 0.45f), 0.15f)
        .With(PopInTurn({&coins, &boosters, &screen.claimButton->GetNode()}, 0.15f), 0.7f);
  };
  screen.animator = root.Add<Animator>()
                        .Add(reveal("LeagueResultsScreenAnim1 0", false))
                        .Add(reveal("LeagueResultsScreenAnim2", true));
}

}  // namespace belay::competitions
