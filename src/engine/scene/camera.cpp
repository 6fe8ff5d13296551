/*
 * Converts between world units, pixels and canvas units for a view centred on the camera's
 * position.
 */
#include "engine/scene/camera.h"

#include "engine/platform/display.h"

namespace belay::inline engine {

Camera& Camera::Main() {
  static Camera camera;
  return camera;
}

Affine Camera::WorldToScreen() const {
  // Half a height of 30 on 1200 pixels gives 1200 / 60 = 20 pixels per unit.
  const float pixelsPerUnit = Display::Size().y / (2 * orthographicSize);
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Display::Size() * 0.5f - Vec2(position) * pixelsPerUnit};
}

Vec2 Camera::WorldToCanvas(Vec2 point) const { return Display::ScreenToCanvas(WorldToScreen().Point(point)); }

Rect Camera::VisibleRect() const { return {ScreenToWorld({0, 0}), ScreenToWorld(Display::Size())}; }

}  // namespace belay::inline engine
