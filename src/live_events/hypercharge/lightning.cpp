/*
 * Draws bolts that grow along a jittered path, fade out and, as scenery, repeat. MoveTween fixes
 * the path once and tweens a count of pieces through DrawUpTo. StrikeAfter waits, strikes and is
 * called again on completion, until its tweens are killed.
 */
#include "live_events/hypercharge/lightning.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace belay::live_events {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kRestSeconds = 2;

float Jitter(float range) { return Random::Cosmetic().Range(-range, range); }

}  // namespace

void DirectionalLightning::MoveTween(Vec3 startPosition, Vec3 targetPosition, Action onComplete) {
  std::vector<Vec3> path{startPosition};
  // Only the inner joints are jittered, so the bolt starts and ends exactly where asked: 9 pieces
  // give 8 loose joints.
  for (int i = 1; i < pieceCount; ++i) {
    const Vec3 onLine = glm::mix(startPosition, targetPosition, static_cast<float>(i) / pieceCount);
    path.push_back(onLine + Vec3{Jitter(xRandomRange), Jitter(yRandomRange), 0});
  }
  path.push_back(targetPosition);

  GetNode().alpha = 1;
  DrawUpTo(path, 0);
  const auto pieces = static_cast<float>(path.size() - 1);
  const auto draw = [this, path](float drawn) { DrawUpTo(path, drawn); };
  Sequence(this)
      .Append(TweenFloat(this, 0, pieces, pieces * pieceDuration, draw).SetEase(Ease::Linear))
      .Append(TweenAlpha(GetNode(), 0, kFadeSeconds).SetEase(Ease::InQuad))
      .OnComplete(std::move(onComplete));
}

void DirectionalLightning::DrawUpTo(const std::vector<Vec3>& path, float pieces) {
  // At 2.5 pieces the tip is halfway from point 2 to point 3. At the full count the clamp keeps
  // next on the last point, and the tip is the target.
  const size_t next = std::min(static_cast<size_t>(pieces) + 1, path.size() - 1);
  const Vec3 tip = glm::mix(path[next - 1], path[next], pieces - static_cast<float>(next - 1));
  spark->At(Vec2(tip)).z = tip.z;
  for (const Handle<Line>& stroke : trailRenderer) {
    stroke->points.assign(path.begin(), path.begin() + next);
    stroke->points.emplace_back(tip);
  }
}

void Lightining::StrikeAfter(float seconds) {
  GetNode().alpha = 0;
  Sequence(this).AppendInterval(seconds).AppendCallback(
      [this] { MoveTween(startPosition, targetPosition, [this] { StrikeAfter(kRestSeconds); }); });
}

}  // namespace belay::live_events
