#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace belay::inline engine {

// Keeps the elements of different ropes a diameter apart. A part of RopeSolver.
class RopeContacts {
 public:
  // The particles of one solid rope; its first and last are pinned.
  struct Strand {
    int first = 0;
    int last = 0;
  };

  void Reserve(size_t particleCount);
  void SetStrands(std::vector<Strand> strands);
  // To be called when particles were put somewhere rather than moved there.
  void Invalidate() { _isStale = true; }

  // `travel` bounds how far any particle has come since the last call. Pinned particles have a weight of 0.
  void Resolve(std::span<glm::vec3> positions, std::span<const float> weights, float travel);
  // The last word on a substep's moves: shortens those that would take a hard-pressed element through the other.
  void KeepSides(std::span<const glm::vec3> positions, std::span<glm::vec3> moves) const;

 private:
  struct Box {
    glm::vec3 low, high;
    bool Overlaps(const Box& other) const;
  };
  // A short run of elements, named by their first particles.
  struct Chunk {
    Box box;
    int begin, end;
  };
  // Two elements near each other. They cannot touch before `_odometer` reaches `safeUntil`.
  struct Pair {
    int a, b;
    float safeUntil;
  };

  void FindPairs(std::span<const glm::vec3> positions);
  void BoundElements(std::span<const glm::vec3> positions);
  void PairChunks(const Chunk& first, const Chunk& second);

  std::vector<Strand> _strands;
  std::vector<Box> _elementBoxes;
  std::vector<Chunk> _chunks;
  std::vector<Chunk> _strandChunks;  // per strand: its box and its range of `_chunks`
  std::vector<Pair> _pairs;
  std::vector<Pair> _pressed;  // in this substep
  float _odometer = 0;         // the most that any particle can have travelled since the pairs were found
  bool _isStale = true;
};

}  // namespace belay::inline engine
