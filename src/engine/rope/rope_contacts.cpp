/*
 * Finds elements of different ropes that are close together and pushes apart those that overlap.
 * Resolve keeps a list of candidate pairs, which FindPairs rebuilds from boxes once particles may
 * have travelled beyond the margin, and notes the pairs that are pressed hard. KeepSides then uses
 * the notes of the latest Resolve to limit the moves. An element is named by its first particle
 * and joins it to the next.
 */
#include "engine/rope/rope_contacts.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/rope/rope_solver.h"

namespace belay::inline engine {
namespace {

constexpr float kDiameter = 2 * RopeSolver::kRadius;
// How far particles may travel before the pairs must be found again.
constexpr float kMargin = 0.3f;
// Elements that one substep could take through each other are predicted to be nearer than this.
constexpr float kPressed = 0.8f;
// What is left between two centre lines under any force.
constexpr float kHardCore = 0.3f;
constexpr int kChunkSize = 4;
constexpr size_t kPairsPerParticle = 64;

struct Approach {
  float s, t;     // fractions along the two elements
  glm::vec3 gap;  // from the second element to the first
};

float Saturate(float value) { return std::min(std::max(value, 0.f), 1.f); }

// Solves for the nearest points of two infinite lines, then fits them to the segments. The first s
// takes no account of the limits on t, so it is solved again once t is known. The tiny terms keep
// parallel or zero-length elements from dividing by zero.
Approach ClosestApproach(const glm::vec3* first, const glm::vec3* second) {
  constexpr float kTiny = 1e-9f;
  const glm::vec3 u = first[1] - first[0], v = second[1] - second[0], w = first[0] - second[0];
  const float uu = glm::dot(u, u) + kTiny, vv = glm::dot(v, v) + kTiny;
  const float uv = glm::dot(u, v), uw = glm::dot(u, w), vw = glm::dot(v, w);
  const float unclampedS = Saturate((uv * vw - uw * vv) / std::max(uu * vv - uv * uv, kTiny));
  const float t = Saturate((uv * unclampedS + vw) / vv);
  const float s = Saturate((uv * t - uw) / uu);
  return {s, t, w + u * s - v * t};
}

// An end coming down squarely on a rope would press it into the board; it wedges it aside instead.
glm::vec3 WedgeAside(glm::vec3 normal, glm::vec3 pressedAlong) {
  glm::vec3 aside(-pressedAlong.y, pressedAlong.x, 0);
  const float length = glm::length(aside);
  aside = length > 1e-6f ? aside / length : glm::vec3(1, 0, 0);
  // Of the two sideways directions, takes the one that agrees with the side the element is already
  // on.
  return glm::dot(aside, normal) < 0 ? -aside : aside;
}

// Returns the distance that was between the two elements.
float Separate(glm::vec3* a, glm::vec3* b, const float* weightA, const float* weightB) {
  constexpr float kNearTip = 0.9f, kSteep = 0.7f;
  const auto [s, t, gap] = ClosestApproach(a, b);
  const float distance = glm::length(gap);
  if (distance >= kDiameter) return distance;

  // Centre lines that meet have no direction between them, so a fixed one stands in.
  glm::vec3 normal = distance > 1e-6f ? gap / distance : glm::vec3(0, 0, -1);
  const float a0 = weightA[0] * (1 - s), a1 = weightA[1] * s, b0 = weightB[0] * (1 - t), b1 = weightB[1] * t;
  // When the first particle is pinned and the second has a weight of 1, a0 + a1 equals s, so this
  // applies within the tenth of the element nearest the pin.
  if (normal.z < -kSteep && a0 + a1 < 1 - kNearTip) normal = WedgeAside(normal, b[1] - b[0]);
  if (normal.z > kSteep && b0 + b1 < 1 - kNearTip) normal = WedgeAside(normal, a[1] - a[0]);

  // How far the gap opens per unit of push. With all weights 1 and contact at both middles it is
  // 1, and each particle moves by half the overlap. The floor of 0.5 below bounds the push when
  // nearly everything is pinned.
  const float yield = a0 * (1 - s) + a1 * s + b0 * (1 - t) + b1 * t;
  const glm::vec3 push = normal * ((kDiameter - distance) / std::max(yield, 0.5f));
  a[0] += push * a0;
  a[1] += push * a1;
  b[0] -= push * b0;
  b[1] -= push * b1;
  return distance;
}

}  // namespace

bool RopeContacts::Box::Overlaps(const Box& other) const {
  return (low.x <= other.high.x) & (other.low.x <= high.x) & (low.y <= other.high.y) & (other.low.y <= high.y) &
         (low.z <= other.high.z) & (other.low.z <= high.z);
}

void RopeContacts::Reserve(size_t particleCount) {
  // Boxes are indexed by particle and never grown later, so this must come before the first
  // Resolve and cover every particle. The other sizes are only capacity.
  _elementBoxes.resize(particleCount);
  _chunks.reserve(particleCount);
  _strandChunks.reserve(particleCount);
  _pairs.reserve(particleCount * kPairsPerParticle);
  _pressed.reserve(particleCount * kPairsPerParticle);
}

void RopeContacts::SetStrands(std::vector<Strand> strands) {
  _strands = std::move(strands);
  // The old pairs refer to particles by index and mean nothing for the new strands.
  Invalidate();
}

void RopeContacts::Resolve(std::span<glm::vec3> positions, std::span<const float> weights, float travel) {
  _odometer += travel;
  // This must precede the loop: beyond the margin, elements that are not in the list could already
  // touch.
  if (_isStale || _odometer > kMargin) FindPairs(positions);
  _pressed.clear();
  for (Pair& pair : _pairs) {
    if (pair.safeUntil > _odometer) continue;
    const float distance = Separate(&positions[pair.a], &positions[pair.b], &weights[pair.a], &weights[pair.b]);
    // Both elements may be closing in, hence the half: 0.2 of clearance lasts for 0.1 of travel.
    // Overlapping pairs get a value already past and are tested again next time.
    pair.safeUntil = _odometer + (distance - kDiameter) / 2;
    if (distance < kPressed) _pressed.push_back(pair);
  }
}

// The plane midway between two elements parts them before the substep, and no particle may reach it. A move is only
// ever shortened, so what holds for one pair still holds after the next.
void RopeContacts::KeepSides(std::span<const glm::vec3> positions, std::span<glm::vec3> moves) const {
  for (const Pair& pair : _pressed) {
    const auto [s, t, gap] = ClosestApproach(&positions[pair.a], &positions[pair.b]);
    const float distance = glm::length(gap);
    // Beyond this distance two full steps towards each other still leave the hard core, and at
    // almost no distance there is no plane to keep to.
    if (distance > kHardCore + 2 * RopeSolver::kMaxTravel || distance < 1e-6f) continue;

    const glm::vec3 middle = glm::mix(positions[pair.a], positions[pair.a + 1], s) - gap / 2.f;
    for (int i : {pair.a, pair.a + 1, pair.b, pair.b + 1}) {
      const glm::vec3 away = (i == pair.a || i == pair.a + 1 ? gap : -gap) / distance;
      // A particle 0.35 from the plane has 0.2 of room. A move that approaches by 0.5 is scaled to
      // 0.4 of its length, its sideways part included.
      const float room = std::max(glm::dot(positions[i] - middle, away) - kHardCore / 2, 0.f);
      const float approach = -glm::dot(moves[i], away);
      if (approach > room) moves[i] *= room / approach;
    }
  }
}

void RopeContacts::FindPairs(std::span<const glm::vec3> positions) {
  _isStale = false;
  _odometer = 0;
  _pairs.clear();
  BoundElements(positions);
  for (auto first = _strandChunks.begin(); first != _strandChunks.end(); ++first) {
    // Starting after the first strand means that a rope is never paired with itself, whose
    // neighbouring elements share a particle.
    for (auto second = first + 1; second != _strandChunks.end(); ++second) {
      if (!first->box.Overlaps(second->box)) continue;
      for (int i = first->begin; i < first->end; ++i) {
        if (!_chunks[i].box.Overlaps(second->box)) continue;
        for (int j = second->begin; j < second->end; ++j) {
          if (_chunks[i].box.Overlaps(_chunks[j].box)) PairChunks(_chunks[i], _chunks[j]);
        }
      }
    }
  }
}

void RopeContacts::BoundElements(std::span<const glm::vec3> positions) {
  // Boxes that do not overlap are more than a diameter and two margins apart, so each element can
  // travel one margin before they touch.
  constexpr float kReach = RopeSolver::kRadius + kMargin;
  // Inside out, so that the first box grown into it replaces it, and a strand without elements
  // overlaps nothing.
  const Box empty{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
  const auto grow = [](Box& box, const Box& by) { box = {glm::min(box.low, by.low), glm::max(box.high, by.high)}; };
  _chunks.clear();
  _strandChunks.clear();
  for (const Strand& strand : _strands) {
    Chunk whole{empty, static_cast<int>(_chunks.size()), 0};
    // The last particle starts no element. A strand from 0 to 10 has elements 0 to 9, in chunks of
    // 4, 4 and 2.
    for (int begin = strand.first; begin < strand.last; begin += kChunkSize) {
      Chunk chunk{empty, begin, std::min(begin + kChunkSize, strand.last)};
      for (int i = chunk.begin; i < chunk.end; ++i) {
        const glm::vec3 from = positions[i], to = positions[i + 1];
        _elementBoxes[i] = {glm::min(from, to) - kReach, glm::max(from, to) + kReach};
        grow(chunk.box, _elementBoxes[i]);
      }
      grow(whole.box, chunk.box);
      _chunks.push_back(chunk);
    }
    whole.end = static_cast<int>(_chunks.size());
    _strandChunks.push_back(whole);
  }
}

void RopeContacts::PairChunks(const Chunk& first, const Chunk& second) {
  for (int a = first.begin; a < first.end; ++a) {
    if (!_elementBoxes[a].Overlaps(second.box)) continue;
    for (int b = second.begin; b < second.end; ++b) {
      // With the odometer back at 0, a safeUntil of 0 has the pair measured in the Resolve that
      // found it.
      if (_elementBoxes[a].Overlaps(_elementBoxes[b])) _pairs.push_back({a, b, 0});
    }
  }
}

}  // namespace belay::inline engine
