/*
 * Builds the tween that carries one flyer: an optional spread onto a ring around the start, a
 * wait, then the path to the target. Random draws, end points, duration and pace are settled when
 * the tween is built, and the closures only evaluate them for each frame.
 */
#include "meta/presentation/curved_collect_path.h"

#include <array>

#include "engine/core/random.h"

namespace belay::meta {
namespace {

constexpr int kSteps = 100;
constexpr float kSlowestSpeed = 0.01f;

// Turns the share of the flight's time that has passed into the share of its path, by the speed curve.
class Pace {
 public:
  explicit Pace(const Curve& speed) {
    for (int i = 1; i <= kSteps; ++i) {
      // Each step of the path costs the inverse of its speed. The floor keeps a speed of zero or
      // less from dividing by zero or running time backwards, so the arrivals stay sorted for the
      // search in PathAt.
      _arrivals[i] = _arrivals[i - 1] + 1 / std::max(speed.Evaluate(static_cast<float>(i) / kSteps), kSlowestSpeed);
    }
  }

  // Speed 1 on the first half of the path and 2 on the second cost 50 + 25 = 75, so the middle is
  // reached at two thirds of the time. The search bounds keep both next[-1] and *next inside the
  // array, even for shares of 0 and 1.
  float PathAt(float share) const {
    const float time = share * _arrivals.back();
    const auto next = std::lower_bound(_arrivals.begin() + 1, _arrivals.end() - 1, time);
    return (static_cast<float>(next - _arrivals.begin() - 1) + InverseLerp(next[-1], *next, time)) / kSteps;
  }

 private:
  std::array<float, kSteps + 1> _arrivals{};
};

float DurationOf(const views::CurvedCollectParameters& flight, float distance) {
  if (flight.ConstantTime) return flight.MovementDuration;
  // A distance of 900 at velocity 600 takes 1.5 seconds, which a maximum of 1 cuts to 1. Without a
  // positive velocity the maximum is used.
  const float time = flight.MovementVelocity > 0 ? distance / flight.MovementVelocity : flight.MaximumDuration;
  return time < flight.MinimumDuration ? flight.MinimumDuration : std::min(time, flight.MaximumDuration);
}

// Sizes are reached by scaling, so that all that a flyer carries follows. `fit` is the factor that fits the target.
float SizeFactor(views::SizeCurveType type, float t, float curve, float fit) {
  switch (type) {
    case views::SizeCurveType::StaticStart: return 1;
    case views::SizeCurveType::StaticTarget: return fit;
    case views::SizeCurveType::Dependent: return Lerp(1.0f, fit, t) * curve;
    case views::SizeCurveType::Independent: return curve;
  }
  throw std::out_of_range("sizeCurveType");
}

// The smaller ratio makes both sides fit: 200 by 100 into 50 by 50 gives 0.25. A flyer with no
// area keeps its scale.
float FitFactor(Vec2 size, Vec2 into) {
  return size.x > 0 && size.y > 0 ? std::min(into.x / size.x, into.y / size.y) : 1;
}

}  // namespace

Curve CreateRandomisedAnimationCurve(Curve curve, float startRandom, float movementRandom) {
  const float ranges[] = {startRandom, movementRandom};
  for (size_t i = 0; i < std::min(curve.keys.size(), std::size(ranges)); ++i) {
    curve.keys[i].value += Random::Cosmetic().Range(-ranges[i], ranges[i]);
    curve.keys[i].time += Random::Cosmetic().Range(-ranges[i], ranges[i]);
  }
  // The random shifts in time can carry a key past its neighbour, so the order is restored.
  std::ranges::stable_sort(curve.keys, {}, &Curve::Key::time);
  return curve;
}

Tween GetMovementSequence(const views::CurvedCollectParameters& flight, Node& flyer, float delay) {
  Random& random = Random::Cosmetic();
  const Curve curve = CreateRandomisedAnimationCurve(flight.movementCurve, flight.startRandom, flight.movementRandom);
  const Vec2 origin = flight.StartingFrom->CanvasPosition();
  const Vec2 target = flight.GoingTo ? flight.GoingTo->CanvasPosition() : origin;
  flyer.SetGlobalPosition(Lerp(origin, target, curve.keys.empty() ? 0 : curve.keys[0].value));

  const Sequence sequence(flyer);
  Vec2 start = origin;
  Vec2 scale = flyer.scale;
  if (flight.IsSpawnAnimationEnabled) {
    const float radius = random.Range(flight.innerRadius, flight.outerRadius);
    start += Heading(random.Range(flight.minimumAngle, flight.maximumAngle)) * radius;
    scale *= flight.spawnSizeCurve.Evaluate(flight.spawnSizeCurve.EndTime());
    // Captures the flyer's scale before the line below shrinks it to the curve's first value; the
    // other way round, that value would be applied twice.
    const auto spread = [&flyer, from = flyer.GlobalPosition(), start, base = flyer.scale,
                         speed = flight.spawnSpeedCurve, size = flight.spawnSizeCurve](float t) {
      flyer.SetGlobalPosition(Lerp(from, start, speed.Evaluate(t)));
      flyer.scale = base * size.Evaluate(t);
    };
    flyer.scale *= flight.spawnSizeCurve.Evaluate(0);
    const float duration = random.Range(flight.minimumSpawnDuration, flight.maximumSpawnDuration);
    sequence.Append(TweenFloat(flyer, 0, 1, duration, spread).SetEase(Ease::Linear));
  }

  const float fit = flight.GoingTo ? FitFactor(flyer.Size() * scale, flight.GoingTo->CanvasBounds().Size()) : 1;
  const auto fly = [&flyer, start, target, scale, fit, curve, size = flight.sizeCurve, type = flight.sizeCurveType,
                    sized = flight.SizeCurveEnabled,
                    pace = Pace(flight.SpeedCurveEnabled ? flight.speedCurve : Curve::Constant(1))](float share) {
    const float t = pace.PathAt(share);
    // Only the vertical part follows the movement curve. From (0, 0) to (300, 100), with t at 0.5
    // and a curve value of 0.8, the flyer is at (150, 80).
    flyer.SetGlobalPosition(start + (target - start) * Vec2(t, curve.Evaluate(t)));
    if (sized) flyer.scale = scale * SizeFactor(type, t, size.Evaluate(t), fit);
  };
  const float duration = DurationOf(flight, glm::length(target - origin));
  return sequence.AppendInterval(delay).Append(TweenFloat(flyer, 0, 1, duration, fly).SetEase(Ease::Linear));
}

}  // namespace belay::meta
