/*
 * Builds short animations from keyframes, each holding a time in seconds, a value and, where
 * given, an ease. Entrances, exits and effects run once; the idle motions end on the value or
 * angle they began with, so that looping shows no jump. Animate hands a clip to a new animator on
 * the node.
 */
#include "ui_kit/clips.h"

namespace belay::ui_kit {

Clip PopIn(Node& node, float duration) { return Clip("PopIn").Scale(node, {{0, 0}, {duration, 1, Ease::OutBack}}); }

Clip PopOut(Node& node, float duration) { return Clip("PopOut").Scale(node, {{0, 1}, {duration, 0, Ease::InBack}}); }

Clip FadeIn(Node& node, float duration) { return Clip("FadeIn").Alpha(node, {{0, 0}, {duration, 1, Ease::OutQuad}}); }

Clip FadeOut(Node& node, float duration) { return Clip("FadeOut").Alpha(node, {{0, 1}, {duration, 0, Ease::InQuad}}); }

Clip SlideIn(Node& node, Vec2 from, float duration) {
  return Clip("SlideIn")
      .MoveX(node, {{0, from.x}, {duration, 0, Ease::OutBack}})
      .MoveY(node, {{0, from.y}, {duration, 0, Ease::OutBack}});
}

Clip PopInTurn(const std::vector<Node*>& nodes, float interval) {
  Clip clip("PopInTurn");
  // Node i starts after i * interval seconds: at 0.06 the fourth begins at 0.18, while the first,
  // 0.3 long, is still popping. The pointers must not be null; an empty list adds no motion.
  for (size_t i = 0; i < nodes.size(); ++i) clip.With(PopIn(*nodes[i]), interval * static_cast<float>(i));
  return clip;
}

Clip Punch(Node& node, float strength) {
  return Clip("Punch").Scale(node, {{0, 1}, {0.07f, strength, Ease::OutQuad}, {0.28f, 1, Ease::OutBack}});
}

Clip Shake(Node& node, float distance) {
  return Clip("Shake").MoveX(node, {{0, 0}, {0.05f, -distance}, {0.13f, distance}, {0.21f, -distance / 2}, {0.3f, 0}});
}

Clip Bob(Node& node, float height, float period) {
  return Clip("Bob").MoveY(node, {{0, 0}, {period / 2, height}, {period, 0}}).Looping();
}

Clip Pulse(Node& node, float strength, float period) {
  return Clip("Pulse").Scale(node, {{0, 1}, {period / 2, strength}, {period, 1}}).Looping();
}

Clip Sway(Node& node, float degrees, float period) {
  return Clip("Sway").Rotation(node, {{0, -degrees}, {period / 2, degrees}, {period, -degrees}}).Looping();
}

Clip Spin(Node& node, float period) {
  return Clip("Spin").Rotation(node, {{0, 0}, {period, -360, Ease::Linear}}).Looping();
}

Clip Beckon(Node& node, float period) {
  return Clip("Beckon")
      .Rotation(node, {{0, 0}, {0.08f, 9}, {0.2f, -9}, {0.32f, 6}, {0.44f, -4}, {0.55f, 0}})
      .Lasting(period)
      .Looping();
}

Animator& Animate(Node& node, Clip clip) { return node.Add<Animator>().AddDefault(std::move(clip)); }

}  // namespace belay::ui_kit
