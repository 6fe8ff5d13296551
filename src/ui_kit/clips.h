#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

// The game's shared motions. Each is named after its function; rename with Named, combine with With.
// Those that scale take 1 as the size at rest.
namespace belay::ui_kit {

Clip PopIn(Node& node, float duration = 0.3f);
Clip PopOut(Node& node, float duration = 0.2f);
Clip FadeIn(Node& node, float duration = 0.2f);
Clip FadeOut(Node& node, float duration = 0.2f);
// From that far away to its place, overshooting.
Clip SlideIn(Node& node, Vec2 from, float duration = 0.35f);
// One after the other.
Clip PopInTurn(const std::vector<Node*>& nodes, float interval = 0.06f);
// A hit: swells and settles.
Clip Punch(Node& node, float strength = 1.2f);
// A refusal.
Clip Shake(Node& node, float distance = 18);

// These loop.
Clip Bob(Node& node, float height = 14, float period = 2);
Clip Pulse(Node& node, float strength = 1.06f, float period = 1.2f);
Clip Sway(Node& node, float degrees = 4, float period = 2.4f);
Clip Spin(Node& node, float period = 14);
// A short jiggle, then a rest.
Clip Beckon(Node& node, float period = 2.5f);

// Plays the clip, on an animator of its own, whenever the node is enabled.
Animator& Animate(Node& node, Clip clip);

}  // namespace belay::ui_kit
