/*
 * Registers what the track shows outside its own screen: the warning about lost progress, the gift
 * that opens in a level, and a visual for each pre-booster type. The gift and the visuals are
 * templates, built when they are instantiated by path.
 */
#include "live_events/win_streak_prebooster/win_streak_pre_booster_views.h"

#include "economy/endgame/fail_warning_helper.h"
#include "engine/scene/templates.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_in_game.h"
#include "ui_kit/kit.h"
#include "views/win_streak_track.h"

namespace belay::live_events {

using namespace ui_kit;

namespace {

using economy::PreBoosterHelper;
using economy::PreBoosterType;
using views::GiftOfStage;
using Track = WinStreakPreBoosterHelper;

// Floats up and fades out, then removes its own node. The fade begins at 0.4 seconds, before the
// 0.6 second rise is over, and the node is destroyed as the last step.
class RisingPreBooster : public PreBoosterInGameVisualBase {
  void PlayAnimation() override {
    Node& node = GetNode();
    Sequence(this)
        .Append(TweenOffset(node, {0, 420}, 0.6f))
        .Insert(0.4f, TweenAlpha(node, 0, 0.3f))
        .AppendCallback([&node] { node.Destroy(); });
  }
};

void BuildInGameGift(Node& root) {
  auto& gift = root.Add<WinStreakPreBoosterInGame>();
  // Sets it apart from the ropes behind it.
  Image& disc = AddImage(root, "kit/circle", Vec2(900));
  disc.color = kInk.WithAlpha(0.8f);
  disc.GetNode().At(0, 60);
  AddShine(root, 900).At(0, 60);
  // Stage 0 gets a box too, so that the index in stages equals the stage number that Init looks
  // up. A maximum of 3 makes four boxes.
  for (int stage = 0; stage <= Track::GetMaxProgressCount(); ++stage) {
    Node& box = AddImage(root, GiftOfStage(stage, true), Vec2(460)).GetNode();
    Node& row = AddRow(box, 10).At(kTop, 0, 0);
    gift.stages.push_back({box});
    // One slot for each reward gathered up to this stage, which is as many as Init needs when it
    // is given the rewards of the same stage.
    for (size_t i = Track::GetRewardsUpTo(stage).size(); i > 0; --i)
      gift.stages.back().itemParents.push_back(row.AddChild("Item").Sized(Vec2(200)));
  }
  // The clip names must be those that the component plays. The open clip itself triggers the
  // release of the pre-boosters, and the reference it captures is to a component on the same root
  // as the animator.
  gift.animation =
      root.Add<Animator>()
          .Add(PopIn(root, 0.4f).Named(gift.kOpenClip).At(0.5f, [&gift] { gift.OnOpenAnimationComplete(); }))
          .Add(PopOut(root).Named(gift.kCloseClip));
}

}  // namespace

void RegisterWinStreakPreBoosterViews() {
  economy::RegisterWarningViews(Track::kWarningType,
                                {GiftOfStage(3), fmt::format("You will lose your progress in {}!", Track::kName), [] {
                                   return fmt::format("{}/{}", Track::GetProgressCount(), Track::GetMaxProgressCount());
                                 }});
  Templates::Register(WinStreakPreBoosterInGame::kTemplate, BuildInGameGift);
  for (const PreBoosterType type : EnumValues<PreBoosterType>()) {
    // The event data's visual paths have to match these names for a pre-booster to appear.
    Templates::Register("PreBoosterVisuals/" + EnumName(type), [type](Node& root) {
      root.Sized(Vec2(200)).Add<Image>(PreBoosterHelper::SpriteOf(type));
      // Init looks for a PreBoosterInGameVisualBase on the new node, and this is it.
      root.Add<RisingPreBooster>();
    });
  }
}

}  // namespace belay::live_events
