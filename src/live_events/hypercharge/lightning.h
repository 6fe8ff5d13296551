#pragma once

#include "engine/animation/tween.h"
#include "engine/render/line.h"

namespace belay::live_events {

// A spark that zigzags to a target, drawing a bolt behind it. Places are in the node's own space.
class DirectionalLightning : public Component {
 public:
  int pieceCount = 14;
  float pieceDuration = 0.05f;
  float xRandomRange = 3;
  float yRandomRange = 1;
  // The bolt's strokes, one over the other.
  std::vector<Handle<Line>> trailRenderer;
  Handle<Node> spark;

  // The completion comes when the bolt has faded.
  void MoveTween(Vec3 startPosition, Vec3 targetPosition, Action onComplete = {});

 private:
  void DrawUpTo(const std::vector<Vec3>& path, float pieces);
};

// Strikes along the same way again and again, as scenery.
class Lightining : public DirectionalLightning {
 public:
  Vec3 targetPosition{0, 28, -15};
  Vec3 startPosition{0, 0, -15};
  float firstDelay = 0;

 protected:
  void OnEnable() override { StrikeAfter(firstDelay); }
  void OnDisable() override { KillTweens(this); }

 private:
  void StrikeAfter(float seconds);
};

}  // namespace belay::live_events
