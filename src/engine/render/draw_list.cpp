/*
 * Turns quads, nine-slices and meshes into clipped triangles in pixels, gathered in one vertex and
 * one index array. SetView comes first, because its transform, alpha and clip apply to the shapes
 * added after it. A shape's corners are moved to the screen, given a shade and compared with the
 * clip; it is then dropped, added whole or cut by Polygon and added as a fan. Append skips the
 * view and copies finished triangles from another list, renumbering their indices and pages to
 * suit this one.
 */
#include "engine/render/draw_list.h"

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/view_list.h"

namespace belay::inline engine {
namespace {

using Vertex = DrawList::Vertex;

// A field whose every pixel is covered, whatever the page holds.
constexpr Vec2 kSolid{0, 1};

// The half turns the cast's truncation into rounding: 0.5 gives 127.5 + 0.5 = 128. Clamping first
// keeps the result within a byte.
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Of one or more corners.
Rect BoundsOf(std::span<const Vertex> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

// The field edge, page and saturation are taken from `from`, as the corners of one shape share
// them. Colours are premultiplied, so they can be blended channel by channel.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
  Vertex vertex = from;
  vertex.position = Lerp(from.position, to.position, t);
  vertex.uv = Lerp(from.uv, to.uv, t);
  for (int i = 0; i < 4; ++i) vertex.color[i] = static_cast<uint8_t>(Lerp<float>(from.color[i], to.color[i], t) + 0.5f);
  return vertex;
}

// Clipping the shapes themselves, rather than with a scissor, lets a whole frame be one draw call.
struct Polygon {
  // A cut adds one corner to a convex shape; the rest is room for slivers that rounding has dented.
  std::array<Vertex, 24> corners;
  size_t count = 0;

  // Keeps the side of the line on which `sign * (position[axis] - limit)` is not negative.
  void Cut(int axis, float limit, float sign) {
    // The result needs its own storage, since each step still reads the original corners, the last
    // one wrapping round to the first.
    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
      const Vertex& from = corners[i];
      const Vertex& to = corners[(i + 1) % count];
      const float a = sign * (from.position[axis] - limit);
      const float b = sign * (to.position[axis] - limit);
      if (a >= 0) kept.corners[kept.count++] = from;
      // Only an edge that truly crosses the line gets a new corner: one that ends on the line has
      // a product of 0, and that corner is kept by the test above. With limit 10, sign 1 and an
      // edge from 4 to 16, a is -6 and b is 6, so t is 0.5 and the new corner lies at 10.
      if (a * b < 0) kept.corners[kept.count++] = Between(from, to, a / (a - b));
    }
    count = kept.count;
    std::copy_n(kept.corners.begin(), count, corners.begin());
  }
};

}  // namespace

// The view stays as it was set, and the vectors keep their storage for the next filling.
void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _pages.clear();
  _lastPage = 0;
}

void DrawList::SetView(const NodeView& view) {
  _toScreen = view.toScreen;
  _clip = view.clip;
  _alpha = view.alpha;
}

// The colour is premultiplied by its own alpha and the view's. Red at alpha 0.5 in a view of alpha
// 0.5 gives 0.25, stored as 64 in both red and alpha. An additive paint stores alpha 0, so that
// blending leaves all of the background and adds the colour to it.
Vertex DrawList::Shade(const Paint& paint, Color color) const {
  const float alpha = Clamp01(color.a) * _alpha;
  return {.fieldEdge = paint.sprite ? paint.fieldEdge : kSolid,
          .color = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                    ToByte(paint.additive ? 0 : alpha)},
          .saturation = ToByte(paint.saturation)};
}

// A plain colour registers no page, so Pages() may be empty while there are vertices that name
// page 0.
uint8_t DrawList::UsePage(const Paint& paint) { return paint.sprite ? UsePage(paint.sprite->page) : 0; }

// Pages are only ever added, so the one last used keeps its place; shapes in a row mostly share it.
uint8_t DrawList::UsePage(const Page* page) {
  // The size check matters after Clear, when `_lastPage` is 0 and there is no page yet.
  if (_lastPage < _pages.size() && _pages[_lastPage] == page) return _lastPage;
  const size_t index = std::ranges::find(_pages, page) - _pages.begin();
  if (index == _pages.size()) _pages.push_back(page);
  _lastPage = static_cast<uint8_t>(index);
  return _lastPage;
}

// `drawn` has to be a different list, because a vector cannot insert a range of itself. The marks
// must come from `drawn` too.
void DrawList::Append(const DrawList& drawn, Mark from, Mark to) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), drawn._vertices.begin() + from.vertices, drawn._vertices.begin() + to.vertices);
  // A plain colour's vertices name page 0, whichever it is. Those of one shape name the same page, so it is looked up
  // once a run.
  int named = -1;
  // No byte equals -1, so the first vertex always has its page looked up.
  uint8_t page = 0;
  for (size_t i = first; i < _vertices.size(); ++i) {
    Vertex& vertex = _vertices[i];
    if (vertex.page != named) {
      named = vertex.page;
      page = vertex.page < drawn._pages.size() ? UsePage(drawn._pages[vertex.page]) : 0;
    }
    vertex.page = page;
  }
  const size_t firstIndex = _indices.size();
  _indices.insert(_indices.end(), drawn._indices.begin() + from.indices, drawn._indices.begin() + to.indices);
  // Indices count from the start of their own list. If the run began at vertex 100 there and
  // begins at 40 here, index 103 becomes 43.
  for (size_t i = firstIndex; i < _indices.size(); ++i) _indices[i] = _indices[i] - from.vertices + first;
}

// A triangle is copied only where some of it lies within.
void DrawList::Append(const DrawList& drawn, Mark from, Mark to, const Rect& within) {
  // The indices point straight into `drawn._vertices`, so the marks' vertex counts are not needed.
  // Corners stop being shared: each triangle that is kept brings its own.
  for (uint32_t i = from.indices; i + 3 <= to.indices; i += 3) {
    const Vec2 a = drawn._vertices[drawn._indices[i]].position;
    const Vec2 b = drawn._vertices[drawn._indices[i + 1]].position;
    const Vec2 c = drawn._vertices[drawn._indices[i + 2]].position;
    const Rect bounds{glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c)};
    const Rect seen = bounds.Intersection(within);
    if (seen.IsEmpty()) continue;
    std::array<Vertex, 3> corners{drawn._vertices[drawn._indices[i]], drawn._vertices[drawn._indices[i + 1]],
                                  drawn._vertices[drawn._indices[i + 2]]};
    const uint8_t page = corners[0].page < drawn._pages.size() ? UsePage(drawn._pages[corners[0].page]) : 0;
    for (Vertex& corner : corners) corner.page = page;
    AddSeen(corners, bounds, seen);
  }
}

// Joins the first corner to each later pair of neighbours, so five corners give 0 1 2, 0 2 3 and 0
// 3 4. This fills the shape properly only if it is convex with its corners in order.
void DrawList::AddFan(std::span<const Vertex> corners) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const Vertex& corner : corners) _vertices.push_back(corner);
  for (uint32_t i = 2; i < corners.size(); ++i) {
    for (uint32_t index : {first, first + i - 1, first + i}) _indices.push_back(index);
  }
}

template <size_t Corners>
void DrawList::AddConvex(std::array<Vertex, Corners> corners, const Paint& paint) {
  const Rect bounds = BoundsOf(corners);
  const Rect seen = bounds.Intersection(_clip);
  if (seen.IsEmpty()) return;

  // Asked for only once the shape is known to be seen, so that hidden shapes do not add pages to
  // the list.
  const uint8_t page = UsePage(paint);
  for (Vertex& corner : corners) corner.page = page;
  AddSeen(corners, bounds, seen);
}

void DrawList::AddSeen(std::span<const Vertex> corners, const Rect& bounds, const Rect& seen) {
  // Equal bounds mean that the clip takes nothing away, and the corners go in unchanged.
  if (seen == bounds) return AddFan(corners);

  Polygon polygon;
  for (const Vertex& corner : corners) polygon.corners[polygon.count++] = corner;
  for (int axis : {0, 1}) {
    // Only sides that stick out are cut. For bounds from 0 to 100 and a seen part from 20 to 100,
    // the single cut on that axis is at 20, keeping what is above it; a sign of -1 keeps what is
    // below.
    if (bounds.min[axis] < seen.min[axis]) polygon.Cut(axis, seen.min[axis], 1);
    if (bounds.max[axis] > seen.max[axis]) polygon.Cut(axis, seen.max[axis], -1);
  }
  AddFan({polygon.corners.data(), polygon.count});
}

void DrawList::AddQuad(const Rect& rect, const Paint& paint, const Rect& part) {
  if (paint.color.a <= 0) return;
  // `part` is a fraction of the sprite, and the sprite's uv is its place on the page. With uv from
  // 0.25 to 0.5 across, the left half of the sprite runs from 0.25 to 0.375.
  const Rect uv = paint.sprite ? Rect{paint.sprite->uv.At(part.min), paint.sprite->uv.At(part.max)} : Rect{};
  const Vertex shade = Shade(paint, paint.color);
  const auto corner = [&](Vec2 position, Vec2 place) {
    Vertex vertex = shade;
    vertex.position = _toScreen.Point(position);
    vertex.uv = place;
    return vertex;
  };
  // The corners go round the rectangle, because both the fan and the cuts take neighbours in the
  // array as neighbours in the shape.
  AddConvex<4>({corner(rect.min, uv.min), corner({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}),
                corner(rect.max, uv.max), corner({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y})},
               paint);
}

// The paint must have a sprite here. Testing the whole rectangle first saves preparing nine quads
// that the clip would drop.
void DrawList::AddNineSlice(const Rect& rect, const Paint& paint, float borderScale) {
  if (rect.IsEmpty() || !IsVisible(rect)) return;
  const Sprite& sprite = *paint.sprite;
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  // How many times the two borders fit along each axis. Borders of 20 and 20 in a width of 30 give
  // 0.75, so each is drawn 15 wide and the middle column has no width left, which the empty check
  // below skips.
  const Vec2 room = rect.Size() / (low + high);
  const float scale = std::min({borderScale, room.x, room.y});

  const std::array<Vec2, 4> at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array<Vec2, 4> part{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      if (!cell(at).IsEmpty()) AddQuad(cell(at), paint, cell(part));
    }
  }
}

void DrawList::AddMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Paint& paint) {
  // Each corner is transformed once into this reused buffer, however many triangles name it.
  _meshVertices.clear();
  // Vertices of one colour share their shade.
  std::optional<Color> shaded;
  Vertex shade{};
  for (const MeshVertex& source : vertices) {
    if (shaded != source.color) {
      shaded = source.color;
      shade = Shade(paint, paint.color * source.color);
    }
    Vertex& vertex = _meshVertices.emplace_back(shade);
    vertex.position = _toScreen.Point(source.position);
    if (paint.sprite) vertex.uv = paint.sprite->uv.At(source.uv);
  }
  // Seen whole, the mesh keeps its corners shared, unless its triangles name fewer corners than it has; cut by the
  // clip, it goes triangle by triangle.
  if (!_meshVertices.empty() && _meshVertices.size() <= indices.size()) {
    const Rect bounds = BoundsOf(_meshVertices);
    if (bounds.Intersection(_clip) == bounds) {
      const uint8_t page = UsePage(paint);
      for (Vertex& vertex : _meshVertices) vertex.page = page;
      const auto first = static_cast<uint32_t>(_vertices.size());
      _vertices.insert(_vertices.end(), _meshVertices.begin(), _meshVertices.end());
      const size_t firstIndex = _indices.size();
      // An incomplete triangle at the end is left out: 8 indices give 6. The loop for clipped
      // meshes stops at the same place.
      _indices.resize(firstIndex + indices.size() - indices.size() % 3);
      for (size_t i = firstIndex; i < _indices.size(); ++i) _indices[i] = first + indices[i - firstIndex];
      return;
    }
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddConvex<3>({_meshVertices[indices[i]], _meshVertices[indices[i + 1]], _meshVertices[indices[i + 2]]}, paint);
  }
}

}  // namespace belay::inline engine
