/*
 * Builds the node trees of two overlays, the scene transition and the toast, and registers each
 * builder under its component's template key. A builder adds the component to the root, fills in
 * the fields it works with and gives it an animator. The Appear and Show clips end with a call
 * back into the component, which is how it learns that they are over.
 */
#include "app/shell/shell_views.h"
#include "engine/scene/templates.h"
#include "framework/scenes/scene_transition.h"
#include "framework/ui/overlay_warning.h"
#include "ui_kit/kit.h"

namespace belay::app {
namespace {

using namespace ui_kit;

// A bank of cloud rises over the old scene, and goes on upwards off the new one.
void BuildSceneTransition(Node& root) {
  // Used on both sides of zero: the bank comes in from -3100 and leaves to 3100. It has to clear
  // the canvas and whatever the puffs add beyond the bank's edges.
  constexpr float kAway = 3100;
  constexpr float kSeconds = 0.35f;
  constexpr Color kMist = Color::Hex(0xeaf6ff);

  root.MakeCanvas(SortingLayer::Overlay, 200);
  // Starts inactive. Appear switches it on at once and Disappear switches it off at 0.35 s, so
  // between the two clips it stays up and covers the change of scene.
  Node& bank = AddFill(root, kMist).GetNode().Inactive();
  bank.catchesPointer = true;
  // Seven circles along each edge, from -960 to 960 in steps of 320. Widths alternate between 400
  // and 520, so neighbours overlap and leave no gap.
  for (Vec2 edge : {kTop, kBottom}) {
    for (int i = -3; i <= 3; ++i) {
      Image& puff = AddImage(bank, "kit/circle", Vec2(i % 2 == 0 ? 520 : 400));
      puff.color = kMist;
      puff.GetNode().At(edge, i * 320.0f, 0);
    }
  }
  AddImage(bank, "scenery/logo").GetNode().Scaled(0.7f);

  auto& transition = root.Add<SceneTransition>();
  transition.animator = root.Add<Animator>();
  transition.animator->timeBase = TimeBase::Real;
  transition.animator
      ->Add(Clip("Appear")
                .Active(bank, true)
                .MoveY(bank, {{0, -kAway}, {kSeconds, 0, Ease::OutQuad}})
                .At(kSeconds, [&transition] { transition.OnAppearExit(); }))
      .Add(Clip("Disappear").MoveY(bank, {{0, 0}, {kSeconds, kAway, Ease::InQuad}}).Active(bank, false, kSeconds));
}

void BuildToast(Node& root) {
  constexpr float kSeconds = 1.8f;
  auto& toast = root.At(0, 420).Add<OverlayWarning>();
  toast.warningText = AddPill(root, "", {960, 130});
  // Holds until 1.4 s, then rises by 110 and fades until 1.8 s. The callback comes at that same
  // moment, when the alpha has reached 0.
  toast.animation = root.Add<Animator>().Add(Clip("Show")
                                                 .With(PopIn(root, 0.25f))
                                                 .MoveY(root, {{kSeconds - 0.4f, 0}, {kSeconds, 110, Ease::InQuad}})
                                                 .Alpha(root, {{kSeconds - 0.4f, 1}, {kSeconds, 0}})
                                                 .At(kSeconds, [&toast] { toast.OnAnimationEnd(); }));
}

}  // namespace

void RegisterOverlayViews() {
  Templates::Register(SceneTransition::kTemplate, BuildSceneTransition);
  Templates::Register(OverlayWarning::kTemplate, BuildToast);
}

}  // namespace belay::app
