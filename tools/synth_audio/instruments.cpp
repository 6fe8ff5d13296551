#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

struct Partial {
  float ratio;
  float gain;
  // How many times over the note's length it falls to 1/e.
  float decay;
};

struct Timbre {
  std::vector<Partial> partials;
  // As fractions of the note's length; never under a few milliseconds, so that no note clicks.
  float attack = 0;
  float release = 0.1f;
  // Octaves that the pitch moves over the note.
  float glide = 0;
  float vibrato = 0;
  float noise = 0;
  float noiseDecay = 0;
};

Timbre TimbreOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Marimba: return {{{1, 1, 5}, {4, 0.22f, 18}, {9.9f, 0.04f, 40}}};
    case Instrument::Bell: return {{{1, 1, 4}, {2, 0.35f, 6}, {3.01f, 0.14f, 9}, {5.43f, 0.05f, 14}}};
    case Instrument::Pluck: return {{{1, 1, 4}, {2, 0.5f, 7}, {3, 0.25f, 11}, {4, 0.1f, 16}}};
    case Instrument::Horn: return {{{1, 1, 1}, {2, 0.5f, 1.4f}, {3, 0.25f, 2}, {4, 0.1f, 3}}, 0.08f, 0.35f, 0, 0.004f};
    case Instrument::Pad: return {{{1, 0.6f, 0}, {1.004f, 0.5f, 0}, {2.003f, 0.12f, 0}}, 0.35f, 0.45f};
    case Instrument::Bass: return {{{1, 1, 2.5f}, {2, 0.35f, 4}, {3, 0.08f, 6}}, 0.02f, 0.25f};
    case Instrument::Bubble: return {.partials = {{1, 1, 4}, {2, 0.1f, 8}}, .glide = 1};
    case Instrument::Thump:
      return {.partials = {{1, 1, 5}, {2, 0.25f, 10}}, .glide = -1.3f, .noise = 0.3f, .noiseDecay = 30};
    case Instrument::Rise: return {{{1, 1, 0.5f}, {2, 0.15f, 1}}, 0.2f, 0.4f, 1, 0.008f};
    case Instrument::Fall: return {{{1, 1, 1}, {2, 0.15f, 2}}, 0.06f, 0.5f, -1, 0.008f};
    case Instrument::Whoosh: return {.attack = 0.4f, .release = 0.6f, .glide = 1.2f, .noise = 1.6f};
    case Instrument::Snap: return {.glide = -0.5f, .noise = 2, .noiseDecay = 6};
  }
  return {};
}

// White noise through two state-variable band-passes in a row: one alone lets a hiss through far above its pitch.
class NoiseBand {
 public:
  float Next(float hertz) {
    const float tuning = 2 * std::sin(std::min(hertz, kSampleRate / 7.0f) * kTurn / 2 / kSampleRate);
    // Twice over, for as much noise in the band as a single stage with its resonance let through.
    return 2 * _outer.Next(_inner.Next(_source.Range(-1.0f, 1.0f), tuning), tuning);
  }

 private:
  struct Stage {
    float Next(float input, float tuning) {
      low += tuning * band;
      band += tuning * (input - low - kDamping * band);
      return band * kDamping;
    }
    // A resonance of one at the centre, so that two stages ring no louder than one.
    static constexpr float kDamping = 0.6f;
    float low = 0;
    float band = 0;
  };

  belay::Random _source{7};
  Stage _inner;
  Stage _outer;
};

float Ramp(float fraction) {
  const float t = std::clamp(fraction, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

void AddNote(Samples& track, Instrument instrument, float pitch, float start, float seconds, float gain) {
  const Timbre timbre = TimbreOf(instrument);
  const auto first = static_cast<size_t>(start * kSampleRate);
  const auto count = static_cast<size_t>(seconds * kSampleRate);
  track.resize(std::max(track.size(), first + count));

  const float attack = std::max(timbre.attack, 0.004f / seconds);
  NoiseBand noise;
  double turns = 0;
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float wobble = 1 + timbre.vibrato * std::sin(kTurn * 5.5f * t * seconds);
    const float hertz = 523.25f * std::exp2(pitch / 12 + timbre.glide * t) * wobble;
    turns += hertz / kSampleRate;

    float sample = timbre.noise > 0 ? timbre.noise * std::exp(-timbre.noiseDecay * t) * noise.Next(hertz) : 0;
    for (const Partial& partial : timbre.partials) {
      if (hertz * partial.ratio > kSampleRate * 0.4f) continue;
      const auto phase = static_cast<float>(turns * partial.ratio - std::floor(turns * partial.ratio));
      sample += partial.gain * std::exp(-partial.decay * t) * std::sin(kTurn * phase);
    }
    track[first + i] += gain * sample * Ramp(t / attack) * Ramp((1 - t) / timbre.release);
  }
}

}  // namespace synth
