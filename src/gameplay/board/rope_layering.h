#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/board/buckets.h"

namespace belay::gameplay {

// Puts the short pieces that the ropes are drawn in into an order, back to front, in which one rope lies wholly on top
// round each place where two of them cross: the one whose centre line lies higher at the crossing point, as the solver
// has it. Where one rope is hooked round another, they cross twice, and each lies on top at its own crossing. Sorting
// the pieces by their own heights alone lets slivers of the lower rope show through the upper one where two ropes
// hooked on one another lie at nearly the same height.
class RopeLayering {
 public:
  struct Piece {
    Vec3 from;
    Vec3 to;
    // From the centre line to the furthest drawn edge.
    float reach;
    int strand;
    // Along its strand, to the middle of the piece.
    float at;

    bool operator==(const Piece&) const = default;
  };

  // Indices into the pieces, which come strand by strand. A pair of strands whose pieces are all as they were in the
  // order before keeps its crossings as they were, so only what moved is layered again.
  const std::vector<uint32_t>& Order(std::span<const Piece> pieces);
  // Of the order, each pair of overlapping pieces of two strands, or far apart along one: the piece beneath, then the
  // piece over it.
  const std::vector<std::pair<uint32_t, uint32_t>>& Edges() const { return _edges; }
  // The edges kept from the order before, between strands that did not change, come last in Edges(): of each, where it
  // stood in that order's. Whatever was worked out from an edge holds for it while it is kept.
  const std::vector<uint32_t>& KeptFrom() const { return _keptFrom; }
  // Of the order, the pieces that lie over that one: the edges from it.
  std::span<const uint32_t> Over(uint32_t piece) const { return _over[piece]; }

 private:
  // Two pieces that overlap as seen from above: the first of the lower strand, or earlier along the same one.
  struct Overlap {
    uint32_t first;
    uint32_t second;
    // Between their centre lines, squared.
    float squaredDistance;
    // Where their centre lines cross, how far along each; negative where they do not.
    Vec2 crossing;
  };
  // A piece as seen from above, with the box round it and its halo.
  struct Bounds {
    Rect box;
    Vec2 from;
    Vec2 to;
    Vec2 along;
    float squaredLength;
    float reach;
    float at;
    int strand;
    uint32_t piece;
  };
  // Things one after another in a list, with the box round them: a few bounds of one strand, which make a run, or all
  // the runs of one strand.
  struct Group {
    Rect box;
    uint32_t begin = 0;
    uint32_t end = 0;
  };
  // A piece that overlaps the other strand of a component, on the first side or the second.
  struct Meeting {
    int component;
    int side;
    float at;
    uint32_t piece;
    // To the nearest piece of the other strand.
    float distance;
  };
  // Where the centre lines of two strands cross, and whether the first lies higher there.
  struct Crossing {
    int component;
    float atFirst;
    float atSecond;
    bool firstOnTop;
  };

  void FindChangedStrands();
  void SortByDepth();
  void KeepUnchangedPairs();
  void FindOverlaps();
  void AddOverlap(const Bounds& a, const Bounds& b);
  // For the overlaps of one pair of strands, which rope lies on top at each.
  void Decide(std::span<const Overlap> overlaps);
  void ZoneMeetings(std::span<const Meeting> meetings);
  uint32_t Find(uint32_t piece);
  void SortByLayers(size_t count);

  // What the order is of: the pieces, where each strand's begin among them and the last one's end, the pieces by
  // depth, the edges, listed too by the piece they lead from, and the order itself.
  std::vector<Piece> _pieces;
  std::vector<uint32_t> _strandStarts{0};
  std::vector<uint32_t> _byDepth;
  std::vector<std::pair<uint32_t, uint32_t>> _edges;
  Buckets<uint32_t> _over;
  std::vector<uint32_t> _keptFrom;
  std::vector<uint32_t> _order;

  // Kept only from one order to the next, to be filled afresh each time.
  // The order before, while the pairs of unchanged strands are kept from it.
  std::vector<Piece> _piecesBefore;
  std::vector<uint32_t> _strandStartsBefore;
  std::vector<std::pair<uint32_t, uint32_t>> _edgesBefore;
  // Of each piece of the order before, where it is in this one while its strand is unchanged.
  std::vector<uint32_t> _nowOf;
  // Per strand, whether any of its pieces differs from the order before; bytes rather than bits, as they are read for
  // every edge kept and every piece near a change.
  std::vector<uint8_t> _isChanged;
  // The depth of each piece, and its rank in _byDepth; while they are sorted, those of the unchanged strands as they
  // were ranked before, and those of the changed ones.
  std::vector<float> _depths;
  std::vector<uint32_t> _rank;
  std::vector<uint32_t> _keptByDepth;
  std::vector<uint32_t> _changedByDepth;
  // The overlap search: the pieces near a change as seen from above, strand by strand and along each, their runs, and
  // the runs of each strand; and the overlaps found, with where those of each pair of strands end.
  std::vector<Bounds> _bounds;
  std::vector<Group> _runs;
  std::vector<Group> _strandRuns;
  std::vector<Overlap> _overlaps;
  std::vector<size_t> _pairEnds;
  // Per piece, while the overlaps of a pair of strands are joined into components: the piece it was joined to, how many
  // pieces were joined to it, and its component.
  std::vector<uint32_t> _parent;
  std::vector<uint32_t> _size;
  std::vector<int> _componentOf;
  // Of each overlap of a pair of strands, the component that it lies in.
  std::vector<int> _componentOfOverlap;
  // The crossings of a pair of strands, by component and along the first, and the places of each component's among
  // them.
  std::vector<Crossing> _crossings;
  Buckets<uint32_t> _crossingsOf;
  std::vector<Meeting> _meetings;
  // Per piece and side, how near the other strand comes, squared, and the crossing it goes with, given for each place
  // where it meets the other of a pair of strands that cross there more than once.
  std::vector<float> _nearest;
  std::vector<int> _zone;
  std::vector<int> _alongSide;
  std::vector<float> _splits;
  // The order of drawing: per piece, how many lie under it still to be placed; a bit for each rank, set while its piece
  // is ready to go; and whether each is placed.
  std::vector<int> _below;
  std::vector<uint64_t> _ready;
  std::vector<uint8_t> _placed;
};

}  // namespace belay::gameplay
