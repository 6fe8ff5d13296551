/*
 * Draws a sprite or a plain colour over its node's rectangle, whole or filled up to an amount.
 * Draw settles the amount, the paint and the rectangle, then hands over to a radial fan, a
 * nine-slice or a plain quad.
 */
#include "engine/render/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/view_list.h"

namespace belay::inline engine {
namespace {

// A square shape of 50 in a rectangle of 200 by 100 has room for 4 and 2; the smaller, 2, gives
// 100 by 100 in the middle.
Rect FitInside(const Rect& rect, Vec2 shape) {
  const Vec2 room = rect.Size() / shape;
  return Rect{rect.Center(), rect.Center()}.Grown(shape * std::min(room.x, room.y) / 2.0f);
}

// A fan from the centre, with a spoke to every corner that the sweep has passed.
void AddSweep(DrawList& list, const Rect& rect, const Paint& paint, float amount, bool anticlockwise) {
  constexpr uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
  std::array<MeshVertex, 7> fan{MeshVertex{rect.Center(), kCenter}};
  size_t count = 1;
  // The stops between 0 and 1 are the corners. For a clockwise amount of 0.25, spokes go to 0,
  // 0.125 and 0.25, making four points and two triangles.
  for (float stop : {0.0f, 0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
    const Vec2 spoke = Heading(90 + std::min(stop, amount) * (anticlockwise ? 360 : -360));
    // Dividing by the longer component pushes the spoke out to the edge of the unit square: 45
    // degrees ends at (1, 1).
    const Vec2 uv = kCenter + spoke / (2 * std::max(std::abs(spoke.x), std::abs(spoke.y)));
    fan[count++] = {rect.At(uv), uv};
    if (stop >= amount) break;
  }
  list.AddMesh({fan.data(), count}, {kTriangles, (count - 2) * 3}, paint);
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  if (name == _spriteName) return;
  _sprite = name.empty() ? nullptr : LoadSprite(name);
  _spriteName = name;
}

void Image::Draw(DrawList& list, const NodeView& view) {
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  // An image with a name but no sprite draws nothing, while one without a name is a plain colour.
  if (amount <= 0 || view.rect.IsEmpty() || (!_sprite && !_spriteName.empty())) return;

  const Paint paint{.sprite = _sprite, .color = color, .saturation = saturation, .additive = additive};
  const bool sliced = _sprite && _sprite->IsSliced();
  const Rect rect = _sprite && !sliced && preserveAspect ? FitInside(view.rect, _sprite->size) : view.rect;
  if (fill == Fill::Radial) return AddSweep(list, rect, paint, amount, fillReversed);

  Rect part{{0, 0}, {1, 1}};
  const int axis = fill == Fill::Vertical ? 1 : 0;
  if (fillReversed) {
    part.min[axis] = 1 - amount;
  } else {
    // The quad and its sprite are cut by the same fraction, so the picture is uncovered, not
    // squeezed. A nine-slice is instead laid out afresh in the smaller rectangle and keeps its
    // borders.
    part.max[axis] = amount;
  }
  const Rect filled{rect.At(part.min), rect.At(part.max)};
  if (sliced) {
    list.AddNineSlice(filled, paint, borderScale);
  } else {
    list.AddQuad(filled, paint, part);
  }
}

Image& AddImage(Node& parent, std::string_view sprite, Vec2 size) {
  Node& node = parent.AddChild(std::string(sprite));
  Image& image = node.Add<Image>(sprite);
  // A size of zero asks for the sprite's own, if it has one.
  node.Sized(size == Vec2(0) && image.GetSprite() ? image.GetSprite()->size : size);
  return image;
}

Image& AddFill(Node& parent, Color color) {
  Image& image = parent.AddChild("Fill").Stretched().Add<Image>();
  image.color = color;
  return image;
}

}  // namespace belay::inline engine
