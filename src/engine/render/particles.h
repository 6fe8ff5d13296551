#pragma once

#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/time.h"
#include "engine/render/graphic.h"

namespace belay::inline engine {

struct Sprite;

// Lengths are in the node's own units, times in seconds and angles in degrees.
struct ParticleSettings {
  // Each particle draws its own value from a range.
  struct Range {
    float min = 0;
    float max = min;
  };

  // Each particle takes one of the sprites (none: a plain square) and one of the colours.
  std::vector<std::string> sprites;
  std::vector<Color> colors;

  // That many at the start of each round, then `rate` a second for its duration.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool looping = false;
  // Plays whenever the node is activated.
  bool playOnEnable = false;

  // Particles start anywhere in a box of that size around the pivot, and up to the radius from there.
  Vec2 area{0};
  float radius = 0;

  Range lifetime{1};
  Range speed{0};
  float direction = 90;
  // The whole width of the fan around the direction.
  float spread = 360;
  // Downwards.
  float gravity = 0;
  // The rate at which speed is lost.
  float drag = 0;

  // The width; the height follows the sprite's shape.
  Range size{40};
  // Factors over the times 0 to 1.
  Curve sizeOverLife = Curve::Constant(1);
  Curve alphaOverLife = {{0.7f, 1}, {1, 0}};
  Range rotation{0};
  Range spin{0};
  // Turns about its own width, as falling paper does.
  Range tumble{0};

  bool additive = false;
  // Leaves particles where they were born when the node moves on.
  bool trails = false;
  TimeBase timeBase = TimeBase::Game;
};

// An emitter, on a canvas or in the world. Deactivating it clears its particles.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleSettings settings = {}) : settings(std::move(settings)) {}

  ParticleSettings settings;

  // Starts a round.
  void Play();
  // Emits no more; those in the air live on unless cleared.
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  void Emit(int count);
  // True until the last particle has gone.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float tumble;
    float age = 0;
  };

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void Move(float seconds);
  void RunRound(float seconds);

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _roundTime = 0;
  // The fraction of a particle that the rate has yet to emit.
  float _owed = 0;
  Vec2 _lastPlace{0};
};

// A new child, which waits for Play unless the settings say otherwise.
Particles& AddParticles(Node& parent, ParticleSettings settings);

}  // namespace belay::inline engine
