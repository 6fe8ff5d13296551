#include "gameplay/board/figures_crossed.h"

#include "engine/rope/rope_geometry.h"
#include "engine/rope/rope_solver.h"
#include "gameplay/board/figures.h"
#include "gameplay/board/movable.h"
#include "gameplay/board/rope_picture.h"

namespace belay::gameplay {
namespace {

using namespace rope_picture;

// Closer than this as seen from above, two ropes can only lie one over the other.
constexpr float kCrossing = 2 * RopeSolver::kRadius * 0.9f;
// The side of a square of the grid that finds the pieces near a figure: a third or so of the box round it.
constexpr float kNearSquare = 2.0f;

float DistanceToSegment(Vec2 point, Vec3 from, Vec3 to) {
  return glm::distance(point, Lerp(Vec2(from), Vec2(to), NearestFraction(from, to, point)));
}

// Where the middles of the pieces that may lie across what is covered lie.
Rect NearTo(const Rect& covered) { return covered.Grown(Vec2(2 * kHalfWidth)); }

}  // namespace

Rect FiguresCrossed::End::Covered() const {
  const Rect figure = showsClimber ? ClimberV2::kCovers : FlagV2::kCovers;
  return {Vec2(position) + figure.min - kHalfWidth, Vec2(position) + figure.max + kHalfWidth};
}

const std::vector<const Movable*>& FiguresCrossed::Find(std::span<const Piece> pieces, std::span<const End> ends,
                                                        const RopeLayering& layering,
                                                        std::span<const uint32_t> placeInOrder) {
  _pieces = pieces;
  _across.assign(pieces.size(), nullptr);
  _isFiled = false;
  for (const End& end : ends) {
    if (end.isSunk && !pieces.empty()) FindAcross(end);
  }
  LiftWhatLiesOver(layering, placeInOrder);
  return _across;
}

// Gives the end the pieces to draw over its figure, unless one drawn after it takes them.
void FiguresCrossed::FindAcross(const End& end) {
  if (!_isFiled) {
    _middles.clear();
    Rect all{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Piece& piece : _pieces) {
      _middles.push_back(Vec2(piece.from + piece.to) / 2.0f);
      all = {glm::min(all.min, _middles.back()), glm::max(all.max, _middles.back())};
    }
    _grid = SquareGrid::Over(all, kNearSquare);
    _bySquare.Fill(_grid.Count(), [&](const auto& put) {
      for (uint32_t i = 0; i < _middles.size(); ++i) put(_grid.NumberAt(_middles[i]), i);
    });
    _isFiled = true;
  }
  const Rect covered = end.Covered();
  const Rect near = NearTo(covered);
  const RopeV2* own = end.end->rope.Get();
  // Only the pieces whose middles lie within the near box, in their order of drawing. Squares grow with the point, so
  // those lie in the squares from that of its lower corner to that of its upper one.
  _near.clear();
  bool meetsAnother = false;
  const glm::ivec2 low = _grid.SquareAt(near.min);
  const glm::ivec2 high = _grid.SquareAt(near.max);
  for (int y = low.y; y <= high.y; ++y) {
    const std::vector<uint32_t>& listed = _bySquare.All();
    for (uint32_t at = _bySquare.Start(_grid.Number({low.x, y})); at < _bySquare.Start(_grid.Number({high.x, y}) + 1);
         ++at) {
      const uint32_t i = listed[at];
      if (!near.Contains(_middles[i])) continue;
      _near.push_back(i);
      meetsAnother = meetsAnother || _pieces[i].rope != own;
    }
  }
  if (!meetsAnother) return;
  std::ranges::sort(_near);
  FindTaken(own, covered);
  for (size_t a = 0; a < _near.size(); ++a) {
    const Movable*& across = _across[_near[a]];
    if (_taken[a] && (!across || DrawsAfter(*end.end, *across))) across = end.end;
  }
}

// Of the pieces near an end, those that lie over its own rope where its figure covers the board, and those that lie
// over them there in turn.
void FiguresCrossed::FindTaken(const RopeV2* own, const Rect& covered) {
  // Of two near pieces, whether the first lies over the second. No piece is longer than a turn, so middles further
  // apart than that beyond a crossing are of pieces that do not cross.
  const auto over = [&](size_t a, size_t b) {
    const uint32_t top = _near[a];
    const uint32_t below = _near[b];
    const Vec2 apart = _middles[top] - _middles[below];
    return top > below && _pieces[top].strand != _pieces[below].strand &&
           glm::dot(apart, apart) < (kCrossing + kTurnLength) * (kCrossing + kTurnLength) &&
           std::min(DistanceToSegment(_middles[top], _pieces[below].from, _pieces[below].to),
                    DistanceToSegment(_middles[below], _pieces[top].from, _pieces[top].to)) < kCrossing;
  };

  // First those that lie over the end's own rope where it covers the figure.
  _ownCovered.clear();
  for (size_t b = 0; b < _near.size(); ++b) {
    if (_pieces[_near[b]].rope == own && covered.Contains(_middles[_near[b]])) _ownCovered.push_back(b);
  }
  _taken.assign(_near.size(), false);
  _reached.clear();
  for (size_t a = 0; a < _near.size(); ++a) {
    if (_pieces[_near[a]].rope == own) continue;
    _taken[a] = std::ranges::any_of(_ownCovered, [&](size_t b) { return over(a, b); });
    if (_taken[a]) _reached.push_back(a);
  }
  // A rope that is drawn over the figure is drawn so wherever it covers the figure, and so is what lies over it: each
  // piece taken takes in turn those that it leads to.
  while (!_reached.empty()) {
    const size_t b = _reached.back();
    _reached.pop_back();
    const Piece& reached = _pieces[_near[b]];
    for (size_t a = 0; a < _near.size(); ++a) {
      if (_taken[a] || _pieces[_near[a]].rope == own) continue;
      const Piece& piece = _pieces[_near[a]];
      const bool sameStrand = piece.strand == reached.strand;
      const bool touches = glm::distance(Vec2(piece.from), Vec2(reached.to)) < 1e-3f ||
                           glm::distance(Vec2(piece.to), Vec2(reached.from)) < 1e-3f;
      if (sameStrand ? touches && covered.Contains(_middles[_near[a]]) : over(a, b)) {
        _taken[a] = true;
        _reached.push_back(a);
      }
    }
  }
}

// A piece that lies over one drawn over a figure is drawn over that figure too, and so on up, so that no piece is drawn
// beneath one that it lies over. In the order of drawing, each piece comes after all that it may be lifted by.
void FiguresCrossed::LiftWhatLiesOver(const RopeLayering& layering, std::span<const uint32_t> placeInOrder) {
  for (uint32_t at = 0; at < _pieces.size(); ++at) {
    const Movable* beneath = _across[at];
    if (!beneath) continue;
    for (const uint32_t over : layering.Over(_pieces[at].layered)) {
      // Where three ropes lie each over the next, one is drawn beneath what it lies over anyway.
      if (placeInOrder[over] < at) continue;
      const Movable*& above = _across[placeInOrder[over]];
      if (above != beneath && (!above || !DrawsAfter(*above, *beneath))) above = beneath;
    }
  }
}

}  // namespace belay::gameplay
