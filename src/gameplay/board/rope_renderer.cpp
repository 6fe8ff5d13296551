#include "gameplay/board/rope_renderer.h"

#include "engine/core/time.h"
#include "gameplay/board/movable.h"

namespace belay::gameplay {

// A settled board shows every rope drawn from its particles exactly as they lie.
void RopeRenderer::Draw(DrawList& list, const NodeView& view) {
  const std::vector<RopeV2*> ropes = _ropes->Ropes();
  const float pixelsPerUnit = std::sqrt(std::abs(view.toScreen.Determinant()));
  const bool isRemade = UpdatePictures(ropes, _pixelsOff / std::max(pixelsPerUnit, 1e-6f));
  if (isRemade) LayerPieces();

  _freshEnds.clear();
  for (const RopeV2* rope : ropes) {
    for (RopeEnd which : {RopeEnd::First, RopeEnd::Last}) {
      const Movable& end = rope->End(which);
      _freshEnds.emplace_back(&end, end.Position(), !end.IsLifted() && end.isInputAllowed,
                              end.climber->GetNode().IsActive());
    }
  }
  if (isRemade || _freshEnds != _ends) {
    _ends.swap(_freshEnds);
    FindFiguresCrossed();
  }

  _freshSeen.clear();
  for (const RopeV2* rope : ropes) {
    _freshSeen.emplace_back(view.toScreen, view.clip, view.alpha,
                            Paint{.sprite = rope->Texture(), .color = rope->TensionTint()});
  }
  const bool isSeenOtherwise = _freshSeen != _seen;
  if (isSeenOtherwise) {
    _seen.swap(_freshSeen);
    ++_seenChanges;
  }
  _view = view;
  if (isRemade || isSeenOtherwise) {
    for (uint32_t i = 0; i < _pictures.size(); ++i) _quads.Give(_pictures[i], _seen[i], view);
  }
  _frameDrawn = Time::FrameCount();
  if (!_layers.empty()) DrawLayer(list, _layers.front());
}

void RopeRenderer::DrawAcross(const Movable& end, DrawList& list) {
  if (_frameDrawn != Time::FrameCount()) return;
  const auto layer = std::ranges::find(_layers, &end, &Layer::across);
  if (layer == _layers.end() || layer->pieces.empty()) return;
  list.SetView(_view);
  DrawLayer(list, *layer);
}

// Makes anew the picture of each rope that has moved, and gathers all pieces, strand by strand, in the ropes' order:
// where each is, and as the layering takes it.
bool RopeRenderer::UpdatePictures(std::span<RopeV2* const> ropes, float still) {
  const bool isSettled = _ropes->solver.IsAsleep();
  bool isRemade = ropes.size() != _pictures.size();
  for (size_t i = 0; i < ropes.size(); ++i) {
    const RopeV2& rope = *ropes[i];
    // Its picture comes to its place, if it has one yet, and whatever stood there goes to the one it came from or, for
    // a rope with none, to the end.
    size_t kept = i;
    while (kept < _pictures.size() && (_pictures[kept].rope != &rope || _pictures[kept].simRope != rope.SimRope())) {
      ++kept;
    }
    if (kept == _pictures.size()) _pictures.emplace_back();
    if (kept != i) {
      std::swap(_pictures[i], _pictures[kept]);
      isRemade = true;
    }
    RopePicture& picture = _pictures[i];
    const Fit fit = FitOf(picture, rope, still);
    if (fit == Fit::Loose || (fit == Fit::Close && isSettled)) {
      picture.Make(rope, _ropes->solver.TornElement(rope.SimRope()), ++_makings, _curve);
      isRemade = true;
    }
  }
  // Those of ropes gone.
  _pictures.erase(_pictures.begin() + static_cast<std::ptrdiff_t>(ropes.size()), _pictures.end());
  if (!isRemade) return false;

  _gathered.clear();
  _layered.clear();
  int strand = 0;
  for (uint32_t i = 0; i < _pictures.size(); ++i) {
    for (uint32_t place = 0; place < _pictures[i].pieces.size(); ++place) _gathered.push_back({i, place});
    for (RopeLayering::Piece piece : _pictures[i].layered) {
      piece.strand += strand;
      _layered.push_back(piece);
    }
    strand += _pictures[i].strands;
  }
  return true;
}

RopeRenderer::Fit RopeRenderer::FitOf(const RopePicture& picture, const RopeV2& rope, float still) const {
  const RopeShape shape = rope.Shape();
  if (picture.rope != &rope || picture.simRope != rope.SimRope() || picture.particles.size() != shape.size() ||
      picture.torn != _ropes->solver.TornElement(rope.SimRope())) {
    return Fit::Loose;
  }
  bool isExact = true;
  for (size_t i = 0; i < shape.size(); ++i) {
    if (shape[i] == picture.particles[i]) continue;
    const Vec3 moved = shape[i] - picture.particles[i];
    if (glm::dot(moved, moved) >= still * still) return Fit::Loose;
    isExact = false;
  }
  return isExact ? Fit::Exact : Fit::Close;
}

std::vector<std::vector<RopeRenderer::Stretch>> RopeRenderer::Stretches() const {
  std::vector<std::vector<Stretch>> strands;
  for (const RopePicture& picture : _pictures) {
    for (size_t i = 0; i < picture.pieces.size(); ++i) {
      const RopePiece& piece = picture.pieces[i];
      if (i == 0 || piece.strand != picture.pieces[i - 1].strand) strands.emplace_back();
      strands.back().push_back({piece.from.center, piece.to.center, piece.from.reach});
    }
  }
  return strands;
}

// Into the order of drawing, and the shadows cast at the crossings onto each picture's pieces.
void RopeRenderer::LayerPieces() {
  const std::vector<uint32_t>& order = _layering.Order(_layered);
  _placeInOrder.resize(order.size());
  _inOrder.clear();
  _piecesToCross.clear();
  for (uint32_t at = 0; at < order.size(); ++at) {
    _placeInOrder[order[at]] = at;
    const PieceOf piece = _gathered[order[at]];
    const RopePicture& picture = _pictures[piece.picture];
    const RopeLayering::Piece& layered = _layered[order[at]];
    _inOrder.push_back(piece);
    _piecesToCross.emplace_back(picture.rope, layered.strand, layered.from, layered.to, order[at]);
  }
  // The pieces come picture by picture, and neighbours along a strand share the darkening of the rib between them.
  auto first = _shadows.Darken(_layered, _layering, _placeInOrder).begin();
  auto firstTips = _tips.Find(_layered, _layering, _placeInOrder).begin();
  for (RopePicture& picture : _pictures) {
    const auto count = static_cast<std::ptrdiff_t>(picture.pieces.size());
    picture.darkening.assign(first, first + count);
    picture.tips.assign(firstTips, firstTips + count);
    first += count;
    firstTips += count;
    for (size_t i = 1; i < picture.pieces.size(); ++i) {
      if (picture.pieces[i].strand != picture.pieces[i - 1].strand) continue;
      const float shared = std::max(picture.darkening[i - 1].y, picture.darkening[i].x);
      picture.darkening[i - 1].y = picture.darkening[i].x = shared;
    }
  }
}

// Sorts the pieces in the order of drawing by the figure they are drawn over, if any.
void RopeRenderer::FindFiguresCrossed() {
  const std::vector<const Movable*>& across = _figures.Find(_piecesToCross, _ends, _layering, _placeInOrder);
  _layers.resize(_ends.size() + 1);
  for (size_t i = 0; i < _ends.size(); ++i) {
    _layers[i + 1].across = _ends[i].end;
    _layers[i + 1].covered = _ends[i].Covered();
  }
  for (Layer& layer : _layers) {
    layer.pieces.clear();
    layer.givenWhile.reset();
    layer.keptWhile.reset();
  }
  for (size_t at = 0; at < _inOrder.size(); ++at) {
    std::ranges::find(_layers, across[at], &Layer::across)->pieces.push_back(_inOrder[at]);
  }
}

// A settled board gives the draw list what it gave it before. A moving one gives it the pieces afresh, straight from
// their pictures: what they give is kept only once it is given the same a second time.
void RopeRenderer::DrawLayer(DrawList& list, Layer& layer) {
  if (layer.keptWhile != _seenChanges) {
    if (layer.givenWhile != _seenChanges) {
      layer.givenWhile = _seenChanges;
      AddLayer(list, layer);
      return;
    }
    layer.kept.Clear();
    AddLayer(layer.kept, layer);
    layer.keptWhile = _seenChanges;
  }
  list.Append(layer.kept);
}

namespace {

// Runs of pieces drawn in a row in their picture's order, each ended early where `endsAfter` holds of its last piece.
template <typename Piece, typename EndsAfter, typename Draw>
void EachRun(const std::vector<Piece>& pieces, const EndsAfter& endsAfter, const Draw& draw) {
  for (size_t first = 0, last = 0; first < pieces.size(); first = last) {
    const auto& start = pieces[first];
    for (last = first + 1; last < pieces.size(); ++last) {
      const auto& piece = pieces[last];
      if (piece.picture != start.picture || piece.place != start.place + (last - first) ||
          endsAfter(pieces[last - 1])) {
        break;
      }
    }
    draw(start.picture, start.place, start.place + static_cast<uint32_t>(last - first));
  }
}

}  // namespace

// Each piece gives what its picture gave the draw list, all shadows first. A rope lying across a figure casts its
// shadow over the figure only where it covers the board: beyond, the shadow falls on the wall, beneath every rope,
// with those of the pieces drawn with the board.
void RopeRenderer::AddLayer(DrawList& list, const Layer& layer) const {
  if (!layer.across) {
    AddShadows(list, layer.pieces);
    constexpr float kFar = std::numeric_limits<float>::max();
    for (const Layer& lifted : _layers) {
      if (!lifted.across || lifted.pieces.empty()) continue;
      const Rect box = _view.toScreen.Bounds(lifted.covered);
      const Rect beyond[] = {{{-kFar, -kFar}, {box.min.x, kFar}},
                             {{box.max.x, -kFar}, {kFar, kFar}},
                             {{box.min.x, -kFar}, {box.max.x, box.min.y}},
                             {{box.min.x, box.max.y}, {box.max.x, kFar}}};
      for (const Rect& part : beyond) AddShadows(list, lifted.pieces, &part);
    }
  } else {
    const Rect box = _view.toScreen.Bounds(layer.covered);
    AddShadows(list, layer.pieces, &box);
  }
  AddBodies(list, layer.pieces);
}

void RopeRenderer::AddShadows(DrawList& list, const std::vector<PieceOf>& pieces, const Rect* within) const {
  EachRun(
      pieces, [](const PieceOf&) { return false; },
      [&](uint32_t picture, uint32_t from, uint32_t to) {
        const RopePicture& drawn = _pictures[picture];
        if (within) return list.Append(drawn.quads, drawn.marks[from], drawn.marks[to], *within);
        list.Append(drawn.quads, drawn.marks[from], drawn.marks[to]);
      });
}

// The outlines along a piece's ends at a hook's tip come straight after it, and then, if it is darkened, it is drawn
// again darkened, they with it. Pieces drawn in a row in their picture's order are taken in one go.
void RopeRenderer::AddBodies(DrawList& list, const std::vector<PieceOf>& pieces) const {
  const auto isDarkened = [&](const PieceOf& piece) {
    return _pictures[piece.picture].darkening[piece.place] != Vec2(0);
  };
  const auto isTipped = [&](const PieceOf& piece) {
    return _pictures[piece.picture].tips[piece.place] != HookTips::Ends{};
  };
  const auto isDrawnOver = [&](const PieceOf& piece) { return isDarkened(piece) || isTipped(piece); };
  EachRun(pieces, isDrawnOver, [&](uint32_t picture, uint32_t from, uint32_t to) {
    const RopePicture& drawn = _pictures[picture];
    const size_t count = drawn.pieces.size();
    list.Append(drawn.quads, drawn.marks[count + from], drawn.marks[count + to]);
    if (drawn.tips[to - 1] != HookTips::Ends{}) {
      list.Append(drawn.tipOutlines, drawn.tipOutlineMarks[to - 1], drawn.tipOutlineMarks[to]);
    }
    if (drawn.darkening[to - 1] != Vec2(0)) {
      list.Append(drawn.darkened, drawn.darkenedMarks[to - 1], drawn.darkenedMarks[to]);
    }
  });
}

RopesAcross::RopesAcross(Movable& end) : _end(end) {}

void RopesAcross::Draw(DrawList& list, const NodeView&) {
  if (!RopeCenter::instance) return;
  if (!_renderer || &_renderer->GetNode() != &RopeCenter::instance->GetNode()) {
    _renderer = RopeCenter::instance->GetNode().Get<RopeRenderer>();
  }
  if (_renderer) _renderer->DrawAcross(*_end, list);
}

}  // namespace belay::gameplay
