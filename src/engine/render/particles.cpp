/*
 * Simulates short-lived particles in the node's own space and draws each as a quad. Play and
 * RunRound decide how many are due, Emit rolls their properties, Move ages them and removes the
 * expired, and Draw derives size, turn and colour from age. All randomness comes from the cosmetic
 * generator.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/view_list.h"

namespace belay::inline engine {
namespace {

constexpr int kMaxParticles = 2000;

float Roll(ParticleSettings::Range range) { return Random::Cosmetic().Range(range.min, range.max); }

}  // namespace

void Particles::Play() {
  // A single burst without a rate needs no round: it is emitted below and only has to live out its
  // time.
  _emitting = settings.looping || settings.rate > 0;
  _roundTime = _owed = 0;
  Emit(settings.burst);
}

void Particles::Emit(int count) {
  // Move does not run while there are no particles, so the last place is out of date by now and
  // would throw the new ones off by the distance travelled since.
  if (settings.trails && _particles.empty()) _lastPlace = GetNode().GlobalPosition();
  Random& random = Random::Cosmetic();
  for (int i = 0; i < count && Count() < kMaxParticles; ++i) {
    const Vec2 inBox = settings.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Vec2 bearing = Heading(Roll({0, 360}));
    // A direction of 90 with a spread of 60 gives headings from 60 to 120.
    const Vec2 heading = Heading(settings.direction + settings.spread * Roll({-0.5f, 0.5f}));
    _particles.push_back({
        .sprite = settings.sprites.empty() ? nullptr : LoadSprite(random.Pick(settings.sprites)),
        .color = settings.colors.empty() ? kWhite : random.Pick(settings.colors),
        .position = inBox + bearing * settings.radius * std::sqrt(random.Value()),
        .velocity = heading * Roll(settings.speed),
        .lifetime = std::max(Roll(settings.lifetime), kFrameSeconds),
        .size = Roll(settings.size),
        .rotation = Roll(settings.rotation),
        .spin = Roll(settings.spin),
        .tumble = Roll(settings.tumble),
    });
  }
}

void Particles::OnEnable() {
  if (settings.playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

void Particles::OnLateUpdate() {
  const float seconds = Time::DeltaTime(settings.timeBase);
  // Moving comes first, so that newborn particles are drawn once at their starting point with an
  // age of 0.
  if (!_particles.empty()) Move(seconds);
  if (_emitting) RunRound(seconds);
}

void Particles::Move(float seconds) {
  Vec2 shift(0);
  if (settings.trails) {
    const Affine toGlobal = GetNode().LocalToGlobal();
    // The node's step since the last update, reversed and brought into its own space, cancels the
    // movement that the particles would inherit.
    shift = toGlobal.Inverse().Vector(std::exchange(_lastPlace, toGlobal.origin) - toGlobal.origin);
  }
  // The exponential makes the loss of speed over a second independent of the frame rate.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, settings.gravity * seconds)) * keptSpeed;
    particle.position += particle.velocity * seconds + shift;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::RunRound(float seconds) {
  _owed += settings.rate * seconds;
  // At 25 a second, a step of 0.05 owes 1.25: one is emitted now and 0.25 is carried over.
  const int due = FloorToInt(_owed);
  _owed -= due;
  Emit(due);

  _roundTime += seconds;
  if (_roundTime < settings.duration) return;
  _roundTime = 0;
  _emitting = settings.looping;
  if (_emitting) Emit(settings.burst);
}

void Particles::Draw(DrawList& list, const NodeView& view) {
  NodeView placed = view;
  for (const Particle& particle : _particles) {
    // Stays below 1, as Move removes particles that reach their lifetime, and Emit keeps the
    // lifetime above zero for this division.
    const float life = particle.age / particle.lifetime;
    const Vec2 right = Heading(particle.rotation + particle.spin * particle.age) * particle.size *
                       settings.sizeOverLife.Evaluate(life);
    const float aspect = particle.sprite ? particle.sprite->size.y / particle.sprite->size.x : 1;
    // The cosine squeezes the height to nothing at 90 degrees of tumble and mirrors the picture
    // beyond that.
    const Vec2 up = Vec2(-right.y, right.x) * aspect * std::cos(Radians(particle.tumble * particle.age));
    placed.toScreen = view.toScreen * Affine{right, up, particle.position};
    list.SetView(placed);
    list.AddQuad({Vec2(-0.5f), Vec2(0.5f)},
                 {.sprite = particle.sprite,
                  .color = color * particle.color * kWhite.WithAlpha(settings.alphaOverLife.Evaluate(life)),
                  .additive = settings.additive});
  }
}

Particles& AddParticles(Node& parent, ParticleSettings settings) {
  return parent.AddChild("Particles").Add<Particles>(std::move(settings));
}

}  // namespace belay::inline engine
