#include "gameplay/board/rope_layering.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>

#include <glm/common.hpp>

#include "engine/rope/rope_geometry.h"

namespace belay::gameplay {
namespace {

// How many pieces of a strand, one after another, make a run of the overlap search: a few ropes' widths of it.
constexpr uint32_t kRun = 8;
// Parts of one strand at least this far apart along it may lie across one another; nearer ones only touch in a bend.
constexpr float kSelfApart = 4.0f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Segments here are pieces' centre lines as their bounds hold them: from, to, the way along, and its squared length.

// Of each segment, how far along it the other crosses it; nothing where they do not cross. Each segment holds its
// start but not its end, so that a crossing at a point shared by two pieces is found once.
std::optional<Vec2> Intersection(const auto& first, const auto& second) {
  const Vec2 a0 = first.from;
  const Vec2 b0 = second.from;
  const Vec2 a = first.along;
  const Vec2 b = second.along;
  const float denominator = Cross(a, b);
  const float onFirst = Cross(b0 - a0, b);
  const float onSecond = Cross(b0 - a0, a);
  // A quotient whose numerator outweighs the denominator lies beyond its segment: not worth dividing for.
  if (std::abs(denominator) < 1e-12f || std::abs(onFirst) > std::abs(denominator) ||
      std::abs(onSecond) > std::abs(denominator)) {
    return std::nullopt;
  }
  const float t = onFirst / denominator;
  const float u = onSecond / denominator;
  if (t < 0 || t >= 1 || u < 0 || u >= 1) return std::nullopt;
  return Vec2(t, u);
}

// Inline, as it runs four times for each two pieces that lie near one another.
inline float SquaredDistanceToSegment(Vec2 point, const auto& segment) {
  const Vec2 along = segment.along;
  const float length = segment.squaredLength;
  // Divided only between the ends, which gives what clamping the quotient would.
  const float onto = glm::dot(point - segment.from, along);
  const float share = length <= 1e-12f || onto <= 0 ? 0.0f : onto >= length ? 1.0f : onto / length;
  const Vec2 gap = segment.from + share * along - point;
  return glm::dot(gap, gap);
}

float SquaredSegmentDistance(const auto& a, const auto& b) {
  return std::min({SquaredDistanceToSegment(a.from, b), SquaredDistanceToSegment(a.to, b),
                   SquaredDistanceToSegment(b.from, a), SquaredDistanceToSegment(b.to, a)});
}

// Of two pieces that do not cross, as seen from above: whether the first lies higher where they come nearest.
bool IsHigherWhereNearest(const RopeLayering::Piece& first, const RopeLayering::Piece& second) {
  const auto nearestOn = [](const RopeLayering::Piece& piece, Vec2 point) {
    return NearestFraction(Vec2(piece.from), Vec2(piece.to), point);
  };
  // One of the two is nearest at one of its ends.
  float squared = INFINITY;
  Vec2 shares{};
  for (const float end : {0.0f, 1.0f}) {
    const Vec2 onFirst = Lerp(Vec2(first.from), Vec2(first.to), end);
    const float onSecond = nearestOn(second, onFirst);
    const Vec2 gap = onFirst - Lerp(Vec2(second.from), Vec2(second.to), onSecond);
    if (glm::dot(gap, gap) < squared) squared = glm::dot(gap, gap), shares = {end, onSecond};
    const Vec2 atSecond = Lerp(Vec2(second.from), Vec2(second.to), end);
    const float alongFirst = nearestOn(first, atSecond);
    const Vec2 otherGap = atSecond - Lerp(Vec2(first.from), Vec2(first.to), alongFirst);
    if (glm::dot(otherGap, otherGap) < squared) squared = glm::dot(otherGap, otherGap), shares = {alongFirst, end};
  }
  return Lerp(first.from.z, first.to.z, shares.x) < Lerp(second.from.z, second.to.z, shares.y);
}

// Of a piece of the order before, that its strand has changed.
constexpr uint32_t kChanged = UINT32_MAX;

// Smaller on a higher piece: a lifted rope's z falls below the resting rope's.
float Depth(const RopeLayering::Piece& piece) { return (piece.from.z + piece.to.z) / 2; }

}  // namespace

const std::vector<uint32_t>& RopeLayering::Order(std::span<const Piece> pieces) {
  // A board at rest keeps its order, and every edge.
  if (std::ranges::equal(pieces, _pieces)) {
    _keptFrom.resize(_edges.size());
    std::iota(_keptFrom.begin(), _keptFrom.end(), 0);
    return _order;
  }
  _piecesBefore.swap(_pieces);
  _pieces.assign(pieces.begin(), pieces.end());
  _strandStartsBefore.swap(_strandStarts);
  _edgesBefore.swap(_edges);
  _edges.clear();
  const size_t count = pieces.size();
  FindChangedStrands();
  SortByDepth();
  FindOverlaps();
  _parent.resize(count);
  std::iota(_parent.begin(), _parent.end(), 0);
  _size.assign(count, 1);
  _componentOf.assign(count, -1);
  _zone.resize(2 * count);
  _nearest.assign(2 * count, INFINITY);
  for (size_t pair = 0, begin = 0; pair < _pairEnds.size(); begin = _pairEnds[pair++]) {
    Decide(std::span(_overlaps).subspan(begin, _pairEnds[pair] - begin));
  }
  KeepUnchangedPairs();
  SortByLayers(count);
  return _order;
}

// A strand is unchanged where each of its pieces is as it was, bit for bit, and its pieces then keep their places among
// those of the unchanged strands. The pieces come strand by strand.
void RopeLayering::FindChangedStrands() {
  const int strands = _pieces.empty() ? 0 : _pieces.back().strand + 1;
  _strandStarts.clear();
  for (uint32_t i = 0; i < _pieces.size(); ++i) {
    while (_strandStarts.size() <= static_cast<size_t>(_pieces[i].strand)) _strandStarts.push_back(i);
  }
  _strandStarts.push_back(static_cast<uint32_t>(_pieces.size()));
  _isChanged.assign(static_cast<size_t>(strands), true);
  const size_t kept = std::min<size_t>(strands, _strandStartsBefore.size() - 1);
  const auto ofStrand = [](std::span<const Piece> all, std::span<const uint32_t> starts, size_t strand) {
    return all.subspan(starts[strand], starts[strand + 1] - starts[strand]);
  };
  for (size_t strand = 0; strand < kept; ++strand) {
    _isChanged[strand] = !std::ranges::equal(ofStrand(_pieces, _strandStarts, strand),
                                             ofStrand(_piecesBefore, _strandStartsBefore, strand));
  }
  _nowOf.assign(_piecesBefore.size(), kChanged);
  for (size_t strand = 0; strand < kept; ++strand) {
    if (_isChanged[strand]) continue;
    const uint32_t before = _strandStartsBefore[strand];
    const uint32_t now = _strandStarts[strand];
    for (uint32_t i = 0; i < _strandStartsBefore[strand + 1] - before; ++i) _nowOf[before + i] = now + i;
  }
}

// Deepest first, so by falling depth, which decides wherever no crossing does; of equal depth, in the pieces' order.
// The pieces of unchanged strands keep their order from before, so only those of the changed ones are sorted, and the
// two merged.
void RopeLayering::SortByDepth() {
  _depths.clear();
  for (const Piece& piece : _pieces) _depths.push_back(Depth(piece));
  const auto deeper = [&](uint32_t a, uint32_t b) {
    return _depths[a] != _depths[b] ? _depths[a] > _depths[b] : a < b;
  };
  // The pieces of the unchanged strands as they were ranked before, where they are now.
  _keptByDepth.swap(_byDepth);
  std::erase_if(_keptByDepth, [&](uint32_t& piece) { return (piece = _nowOf[piece]) == kChanged; });
  _changedByDepth.clear();
  for (uint32_t i = 0; i < _pieces.size(); ++i) {
    if (_isChanged[_pieces[i].strand]) _changedByDepth.push_back(i);
  }
  std::ranges::sort(_changedByDepth, deeper);
  _byDepth.resize(_pieces.size());
  std::ranges::merge(_keptByDepth, _changedByDepth, _byDepth.begin(), deeper);
  _rank.resize(_pieces.size());
  for (uint32_t rank = 0; rank < _byDepth.size(); ++rank) _rank[_byDepth[rank]] = rank;
}

// The pairs of unchanged strands lie as they did.
void RopeLayering::KeepUnchangedPairs() {
  _keptFrom.clear();
  for (uint32_t i = 0; i < _edgesBefore.size(); ++i) {
    const uint32_t under = _nowOf[_edgesBefore[i].first];
    const uint32_t over = _nowOf[_edgesBefore[i].second];
    if (under == kChanged || over == kChanged) continue;
    _edges.emplace_back(under, over);
    _keptFrom.push_back(i);
  }
}

// The pieces near a change go, a few at a time along each strand, into runs with the box round them, and the runs of
// each strand into the box round them all. Only the runs of two strands whose boxes touch are compared, and of those
// only the pieces of two runs whose boxes touch. The overlaps of two unchanged strands are kept from the order before,
// so two unchanged strands are not compared. The overlaps come pair of strands by pair, lower strands first.
void RopeLayering::FindOverlaps() {
  const auto boxOf = [](const Piece& piece) {
    return Rect{glm::min(Vec2(piece.from), Vec2(piece.to)) - piece.reach,
                glm::max(Vec2(piece.from), Vec2(piece.to)) + piece.reach};
  };
  const auto addTo = [](Group& group, const Rect& box, uint32_t at) {
    if (group.begin == group.end) group = {box, at, at};
    group.box = {glm::min(group.box.min, box.min), glm::max(group.box.max, box.max)};
    group.end = at + 1;
  };
  // An unchanged piece away from every changed one meets none of them.
  Rect changed{Vec2(INFINITY), Vec2(-INFINITY)};
  for (size_t strand = 0; strand < _isChanged.size(); ++strand) {
    if (!_isChanged[strand]) continue;
    for (uint32_t i = _strandStarts[strand]; i < _strandStarts[strand + 1]; ++i) {
      const Rect box = boxOf(_pieces[i]);
      changed = {glm::min(changed.min, box.min), glm::max(changed.max, box.max)};
    }
  }
  _bounds.clear();
  _runs.clear();
  _strandRuns.assign(_isChanged.size(), {});
  for (uint32_t i = 0; i < _pieces.size(); ++i) {
    const Piece& piece = _pieces[i];
    const Rect box = boxOf(piece);
    if (!_isChanged[piece.strand] && box.Intersection(changed).IsEmpty()) continue;
    const Vec2 along = Vec2(piece.to) - Vec2(piece.from);
    const auto at = static_cast<uint32_t>(_bounds.size());
    _bounds.push_back(
        {box, piece.from, piece.to, along, glm::dot(along, along), piece.reach, piece.at, piece.strand, i});
    Group& strand = _strandRuns[static_cast<size_t>(piece.strand)];
    if (strand.begin == strand.end || _runs.back().end - _runs.back().begin == kRun) _runs.emplace_back();
    addTo(_runs.back(), box, at);
    addTo(strand, box, static_cast<uint32_t>(_runs.size() - 1));
  }

  _overlaps.clear();
  _pairEnds.clear();
  for (size_t p = 0; p < _strandRuns.size(); ++p) {
    for (size_t q = p; q < _strandRuns.size(); ++q) {
      const Group& firstStrand = _strandRuns[p];
      const Group& secondStrand = _strandRuns[q];
      if (!(_isChanged[p] || _isChanged[q]) || firstStrand.begin == firstStrand.end ||
          secondStrand.begin == secondStrand.end || !firstStrand.box.Touches(secondStrand.box)) {
        continue;
      }
      for (uint32_t r = firstStrand.begin; r < firstStrand.end; ++r) {
        for (uint32_t s = p == q ? r : secondStrand.begin; s < secondStrand.end; ++s) {
          const Group& first = _runs[r];
          const Group& second = _runs[s];
          if (!first.box.Touches(second.box)) continue;
          for (uint32_t i = first.begin; i < first.end; ++i) {
            const Bounds& a = _bounds[i];
            if (!a.box.Touches(second.box)) continue;
            for (uint32_t j = r == s ? i + 1 : second.begin; j < second.end; ++j) {
              const Bounds& b = _bounds[j];
              if (p == q && std::abs(a.at - b.at) < kSelfApart) continue;
              if (a.box.Touches(b.box)) AddOverlap(a, b);
            }
          }
        }
      }
      if (_overlaps.size() > (_pairEnds.empty() ? 0 : _pairEnds.back())) _pairEnds.push_back(_overlaps.size());
    }
  }
}

// Two pieces overlap where their centre lines come nearer than their reaches together.
void RopeLayering::AddOverlap(const Bounds& a, const Bounds& b) {
  const float reach = a.reach + b.reach;
  const std::optional<Vec2> crossing = Intersection(a, b);
  const float squared = crossing ? 0 : SquaredSegmentDistance(a, b);
  if (squared >= reach * reach) return;
  const bool aFirst = std::pair(a.strand, a.at) < std::pair(b.strand, b.at);
  const Vec2 shares = !crossing ? Vec2(-1) : aFirst ? *crossing : Vec2(crossing->y, crossing->x);
  _overlaps.push_back({aFirst ? a.piece : b.piece, aFirst ? b.piece : a.piece, squared, shares});
}

uint32_t RopeLayering::Find(uint32_t piece) {
  while (_parent[piece] != piece) piece = _parent[piece] = _parent[_parent[piece]];
  return piece;
}

// Overlapping pieces that touch one another make one place where the two strands meet, which is one crossing, or a
// touch where their centre lines do not cross. Where they cross more than once there, as where one rope is hooked round
// the other, each strand changes from one crossing to the next where it keeps furthest from the other: at the tip of
// the hook, where they hardly overlap.
void RopeLayering::Decide(std::span<const Overlap> overlaps) {
  const std::span<const Piece> pieces = _pieces;
  // The smaller set joins the larger, so that no piece lies far from its root.
  for (const Overlap& overlap : overlaps) {
    uint32_t larger = Find(overlap.first);
    uint32_t smaller = Find(overlap.second);
    if (larger == smaller) continue;
    if (_size[larger] < _size[smaller]) std::swap(larger, smaller);
    _parent[smaller] = larger;
    _size[larger] += _size[smaller];
  }
  // Each component, and the crossings in it.
  int components = 0;
  _componentOfOverlap.clear();
  _crossings.clear();
  for (const Overlap& overlap : overlaps) {
    int& component = _componentOf[Find(overlap.first)];
    if (component < 0) component = components++;
    _componentOfOverlap.push_back(component);
    const Vec2 along = overlap.crossing;
    if (along.x < 0) continue;
    const Piece& a = pieces[overlap.first];
    const Piece& b = pieces[overlap.second];
    const auto atOf = [](const Piece& piece, float share) {
      return piece.at + (share - 0.5f) * glm::distance(Vec2(piece.from), Vec2(piece.to));
    };
    // As the solver has it: the heights of the two centre lines where they cross.
    const bool firstOnTop = Lerp(a.from.z, a.to.z, along.x) < Lerp(b.from.z, b.to.z, along.y);
    _crossings.push_back({component, atOf(a, along.x), atOf(b, along.y), firstOnTop});
  }
  std::ranges::sort(_crossings, {},
                    [](const Crossing& crossing) { return std::pair(crossing.component, crossing.atFirst); });
  _crossingsOf.Fill(static_cast<size_t>(components), [&](const auto& put) {
    for (uint32_t i = 0; i < _crossings.size(); ++i) put(static_cast<size_t>(_crossings[i].component), i);
  });
  const auto isHooked = [&](int component) { return _crossingsOf[static_cast<size_t>(component)].size() > 1; };

  // Of a place where the strands cross more than once, each piece that meets the other strand, once, with how near it
  // comes to it.
  _meetings.clear();
  for (size_t i = 0; i < overlaps.size(); ++i) {
    if (!isHooked(_componentOfOverlap[i])) continue;
    for (const int side : {0, 1}) {
      const uint32_t piece = side == 0 ? overlaps[i].first : overlaps[i].second;
      float& nearest = _nearest[2 * piece + side];
      if (nearest == INFINITY) _meetings.push_back({_componentOfOverlap[i], side, pieces[piece].at, piece, 0});
      nearest = std::min(nearest, overlaps[i].squaredDistance);
    }
  }
  for (Meeting& meeting : _meetings) meeting.distance = std::sqrt(_nearest[2 * meeting.piece + meeting.side]);
  std::ranges::sort(_meetings, {},
                    [](const Meeting& meeting) { return std::tuple(meeting.component, meeting.side, meeting.at); });
  for (size_t begin = 0; begin < _meetings.size();) {
    const Meeting& first = _meetings[begin];
    size_t end = begin + 1;
    while (end < _meetings.size() && _meetings[end].component == first.component && _meetings[end].side == first.side) {
      ++end;
    }
    ZoneMeetings(std::span(_meetings).subspan(begin, end - begin));
    begin = end;
  }

  // Near a crossing, the strand on top there lies on top; where they only touch, the one that lies higher where each
  // two pieces come nearest. Then both pieces are unmarked for the next pair of strands: every root is one of these
  // pieces, and a zone is given afresh to each piece of every place where the strands cross more than once.
  for (size_t i = 0; i < overlaps.size(); ++i) {
    const Overlap& overlap = overlaps[i];
    const Piece& a = pieces[overlap.first];
    const Piece& b = pieces[overlap.second];
    const std::span<const uint32_t> crossings = _crossingsOf[static_cast<size_t>(_componentOfOverlap[i])];
    int zone = crossings.empty() ? -1 : static_cast<int>(crossings.front());
    if (crossings.size() > 1) {
      zone = _zone[2 * overlap.first];
      const int otherZone = _zone[2 * overlap.second + 1];
      // Across the tip of a hook, with the crossing nearer along both strands.
      const auto distance = [&](int i) {
        return std::abs(_crossings[i].atFirst - a.at) + std::abs(_crossings[i].atSecond - b.at);
      };
      if (zone != otherZone && distance(otherZone) < distance(zone)) zone = otherZone;
    }
    const bool firstOnTop = zone < 0 ? IsHigherWhereNearest(a, b) : _crossings[zone].firstOnTop;
    _edges.emplace_back(firstOnTop ? overlap.second : overlap.first, firstOnTop ? overlap.first : overlap.second);
    for (uint32_t piece : {overlap.first, overlap.second}) {
      _componentOf[piece] = -1;
      _parent[piece] = piece;
      _size[piece] = 1;
      _nearest[2 * piece] = _nearest[2 * piece + 1] = INFINITY;
    }
  }
}

// Gives each piece of one side of a component the crossing whose part of the strand it lies in.
void RopeLayering::ZoneMeetings(std::span<const Meeting> meetings) {
  const int side = meetings.front().side;
  const auto at = [&](size_t crossing) {
    return side == 0 ? _crossings[crossing].atFirst : _crossings[crossing].atSecond;
  };
  _alongSide.clear();
  for (const uint32_t i : _crossingsOf[static_cast<size_t>(meetings.front().component)]) {
    _alongSide.push_back(static_cast<int>(i));
  }
  std::ranges::sort(_alongSide, {}, at);
  // Between two crossings, where the strand keeps furthest from the other.
  _splits.clear();
  for (size_t i = 1; i < _alongSide.size(); ++i) {
    const float from = at(_alongSide[i - 1]);
    const float to = at(_alongSide[i]);
    float split = (from + to) / 2;
    float furthest = -1;
    for (const Meeting& meeting : meetings) {
      if (meeting.at > from && meeting.at < to && meeting.distance > furthest) {
        split = meeting.at;
        furthest = meeting.distance;
      }
    }
    _splits.push_back(split);
  }
  for (const Meeting& meeting : meetings) {
    size_t zone = 0;
    while (zone < _splits.size() && _splits[zone] < meeting.at) ++zone;
    _zone[2 * meeting.piece + side] = _alongSide.empty() ? -1 : _alongSide[zone];
  }
}

// Every piece after those it lies over, and otherwise deepest first. Where three ropes lie each over the next round a
// circle, no order does; the deepest piece left then goes next.
void RopeLayering::SortByLayers(size_t count) {
  _over.Fill(count, [&](const auto& put) {
    for (const auto& [under, over] : _edges) put(under, over);
  });
  _below.assign(count, 0);
  for (const auto& edge : _edges) ++_below[edge.second];

  // The deepest ready piece is the one of the lowest rank set.
  const size_t words = (count + 63) / 64;
  _ready.assign(words, 0);
  size_t lowest = words;
  const auto ready = [&](uint32_t rank) {
    _ready[rank / 64] |= uint64_t{1} << (rank % 64);
    lowest = std::min<size_t>(lowest, rank / 64);
  };
  for (uint32_t piece = 0; piece < count; ++piece) {
    if (_below[piece] == 0) ready(_rank[piece]);
  }
  _placed.assign(count, false);
  _order.clear();
  for (size_t deepestLeft = 0; _order.size() < count;) {
    while (lowest < words && _ready[lowest] == 0) ++lowest;
    uint32_t piece;
    if (lowest == words) {
      while (_placed[_byDepth[deepestLeft]]) ++deepestLeft;
      piece = _byDepth[deepestLeft];
    } else {
      const auto rank = static_cast<uint32_t>(lowest * 64 + std::countr_zero(_ready[lowest]));
      _ready[lowest] &= _ready[lowest] - 1;
      piece = _byDepth[rank];
    }
    if (_placed[piece]) continue;
    _placed[piece] = true;
    _order.push_back(piece);
    for (const uint32_t over : _over[piece]) {
      if (--_below[over] == 0 && !_placed[over]) ready(_rank[over]);
    }
  }
}

}  // namespace belay::gameplay
