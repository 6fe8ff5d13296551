/*
 * Builds the node tree of one map cell and hands its parts to Track. It runs when the list needs a
 * new cell, not for each level, so texts start empty and the level's look is left to
 * Track::Prepare. The rope stands beside the contents, not inside them, which lets Track fade a
 * plate while its rope stays visible.
 */
#include "live_events/multipliers/multiplier_collectibles.h"
#include "meta/map/track.h"
#include "ui_kit/kit.h"
#include "views/level_looks.h"

namespace belay::meta {

using views::kLevelLooks;
using views::LevelLook;

using namespace ui_kit;

void BuildTrack(Node& cell) {
  constexpr Vec2 kPlate(290, Track::kPlateHeight);
  // The list is drawn at 0.65, and the art below is scaled by 1 / 0.65 to cancel it: a plate 230
  // high here is 230 high on the canvas.
  auto& track = cell.Add<Track>();
  // In canvas units from here on.
  Node& art = cell.AddChild("Art").Scaled(1 / Track::kMapZoom);
  track.tailImage = AddImage(art, InHue("map/rope", Hue::Orange));
  // With the pivot at the top, HangRope places the upper end, and the reversed fill cuts the rope
  // short from below.
  track.tailImage->GetNode().Pivoted(kTop);
  track.tailImage->fill = Fill::Vertical;
  track.tailImage->fillReversed = true;
  // The first level's rope runs on down behind the Play button, so that it never ends in the air.
  Node* ropeEnd = &track.tailImage->GetNode();
  for (int i = 0; i < 2; ++i) {
    track.groundRope.emplace_back(AddImage(*ropeEnd, InHue("map/rope", Hue::Yellow)));
    // Each length hangs from the foot of the one before, so both follow the tail when it moves.
    ropeEnd = &track.groundRope.back()->GetNode().At(kBottom, 0, 0).Pivoted(kTop);
  }
  Node& contents = art.AddChild("Contents");
  track.contents = contents;

  Node& glow = AddShine(contents, 640);
  Animate(glow, FadeIn(glow, 0.4f));
  // Chest, coin and badge are kept out of this node, so the current level's larger scale does not
  // reach them.
  Node& level = contents.AddChild("Level").Sized(kPlate);
  track.levelRoot = level;
  track.statusImage = AddImage(level, InHue("kit/button", Hue::Blue), kPlate);
  // Added between the plate and the number, so the old look fades over the new one without
  // covering the text.
  track.formerStatusImage = AddImage(level, InHue("kit/button", Hue::Blue), kPlate);
  track.levelText = AddText(level, "", Outlined(112), {230, 150});
  track.levelText->GetNode().At(0, 18);
  for (const LevelLook& look : kLevelLooks) {
    // Skipping looks without a label keeps cardSprites one behind the level types, as
    // Track::Prepare expects when it lights index type - 1.
    if (!*look.label) continue;
    track.cardSprites.emplace_back(
        PlateOf(AddTag(level, look.label, look.hue, Track::kTagSize)).At(kBottom, 0, Track::kTagRise));
  }
  // Half over the plate's edge, clear of the widest number and above the class's tag, so that nothing hides another.
  track.passedMark = AddImage(level, "icons/check", Vec2(100)).GetNode().At(kRight, 24, 10);

  Node& climber = AddImage(level, "board/climber_yellow", {128, 160}).GetNode().At(kTop, 0, -40).Pivoted(kBottom);
  // Comes up from 120 below, overshoots to 50 above at 0.25, and settles at 0.42.
  Animate(climber, Clip("Arrive")
                       .MoveY(climber, {{0, -120}, {0.25f, 50, Ease::OutQuad}, {0.42f, 0, Ease::InQuad}})
                       .With(PopIn(climber)));
  Animate(climber, Sway(climber));
  // The glow goes first: Track leaves the front entry out when it measures the plate's reach.
  track.currentObjects = {glow, climber};

  VanuButton& chest = AddBlankButton(contents, "Chest", Vec2(170));
  AddImage(FaceOf(chest), "items/chest_medium", Vec2(170));
  chest.AddListener(track, [&track] { track.OnChestClick(); });
  track.sagaChest = chest.GetNode().At(262, 0);
  Animate(*track.sagaChest, Beckon(*track.sagaChest));
  track.sagaCoinText = AddItem(contents, "items/currency_1", "", 130);
  track.sagaCoin = PlateOf(*track.sagaCoinText).At(-250, -24);
  track.multiplierText = AddBadge(contents, "", Hue::Purple, 116);
  track.multiplierCollectible = live_events::AddMultiplierToken(PlateOf(*track.multiplierText).At(-160, 110), 116);
  track.multiplierCollectible->isLevelBatch = true;
}

}  // namespace belay::meta
