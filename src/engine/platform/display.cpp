#include "engine/platform/display.h"

namespace belay::inline engine {
namespace {

constinit Vec2 size{540, 1170};
constinit Insets unsafeInsets;

}  // namespace

void Display::Configure(Vec2 sizeInPixels, Insets unsafe) {
  size = glm::max(sizeInPixels, Vec2(1));
  unsafeInsets = unsafe;
}

Vec2 Display::Size() { return size; }

Rect Display::SafeArea() {
  return {{unsafeInsets.left, unsafeInsets.bottom}, size - Vec2(unsafeInsets.right, unsafeInsets.top)};
}

Rect Display::CanvasRect() {
  const Vec2 half = size * 0.5f / PixelsPerCanvasUnit();
  return {-half, half};
}

float Display::PixelsPerCanvasUnit() { return size.y / kCanvasHeight; }

Affine Display::CanvasToScreen() { return {{PixelsPerCanvasUnit(), 0}, {0, PixelsPerCanvasUnit()}, size * 0.5f}; }

Vec2 Display::ScreenToCanvas(Vec2 pixels) { return (pixels - size * 0.5f) / PixelsPerCanvasUnit(); }

}  // namespace belay::inline engine
