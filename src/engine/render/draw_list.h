#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace belay::inline engine {

struct NodeView;
struct Page;
struct Sprite;

// What a shape is filled with.
struct Paint {
  // Without one, the plain colour.
  const Sprite* sprite = nullptr;
  Color color = kWhite;
  // 0 is grey.
  float saturation = 1;
  // Adds light to what lies behind instead of covering it.
  bool additive = false;
  // Makes the sprite a distance field: a pixel is covered by its alpha * x + y.
  Vec2 fieldEdge{0};

  bool operator==(const Paint&) const = default;
};

struct MeshVertex {
  Vec2 position{0};
  // Within the sprite: (0, 0) is its bottom left corner and (1, 1) its top right. It does not repeat.
  Vec2 uv{0};
  // Multiplies the paint's.
  Color color = kWhite;
};

// One frame's triangles, back to front, in pixels and already clipped. A graphic adds shapes in its node's own space;
// the list applies the node's transform, alpha and clip, and drops what cannot be seen.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec2 fieldEdge;
    // Premultiplied.
    std::array<uint8_t, 4> color;
    // An index into Pages().
    uint8_t page;
    uint8_t saturation;
  };

  // Stretches that part of the sprite over the rectangle.
  void AddQuad(const Rect& rect, const Paint& paint, const Rect& part = {{0, 0}, {1, 1}});
  // The sprite's border is drawn at that scale, or evenly smaller when the rectangle has no room for it.
  void AddNineSlice(const Rect& rect, const Paint& paint, float borderScale = 1);
  // Three indices to a triangle, in either winding. Edges are hard: smooth ones come from the sprite or the colours. A
  // mesh seen whole is kept as it comes: its corners in their order, then its triangles.
  void AddMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Paint& paint);
  // Whether a shape within those bounds, in the current view's own units, is seen whole, uncut by the clip.
  bool SeesWhole(const Rect& bounds) const {
    const Rect onScreen = _toScreen.Bounds(bounds);
    return onScreen.Intersection(_clip) == onScreen;
  }

  // How far a list is filled. What was added between two marks stands on its own.
  struct Mark {
    uint32_t vertices = 0;
    uint32_t indices = 0;
  };
  Mark End() const { return {static_cast<uint32_t>(_vertices.size()), static_cast<uint32_t>(_indices.size())}; }
  // Adds what another list holds as it stands, already in pixels and clipped: a picture drawn once and shown again;
  // all of it, or what was added to it between two marks.
  void Append(const DrawList& drawn) { Append(drawn, {}, drawn.End()); }
  void Append(const DrawList& drawn, Mark from, Mark to);
  // Of that, only what lies within the rectangle, in pixels.
  void Append(const DrawList& drawn, Mark from, Mark to, const Rect& within);

  // Goes on in that view. The renderer calls this before each graphic; a graphic may, with a changed copy of its own.
  void SetView(const NodeView& view);
  // How many pixels a unit of the current view covers.
  float PixelsPerUnit() const { return std::sqrt(std::abs(_toScreen.Determinant())); }
  bool IsVisible(const Rect& rect) const { return !_toScreen.Bounds(rect).Intersection(_clip).IsEmpty(); }

  void Clear();
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<const Page*>& Pages() const { return _pages; }

 private:
  // All of a vertex but its place and its page.
  Vertex Shade(const Paint& paint, Color color) const;
  uint8_t UsePage(const Paint& paint);
  uint8_t UsePage(const Page* page);
  template <size_t Corners>
  void AddConvex(std::array<Vertex, Corners> corners, const Paint& paint);
  // Of a convex shape within those bounds, what lies within the seen part of them.
  void AddSeen(std::span<const Vertex> corners, const Rect& bounds, const Rect& seen);
  void AddFan(std::span<const Vertex> corners);

  Affine _toScreen;
  Rect _clip;
  float _alpha = 1;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<const Page*> _pages;
  uint8_t _lastPage = 0;
  std::vector<Vertex> _meshVertices;
};

}  // namespace belay::inline engine
