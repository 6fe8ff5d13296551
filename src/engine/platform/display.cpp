/*
 * Fits a portrait area into the window and converts between window pixels, display pixels and
 * canvas units. Configure sets the window size, area and insets that the other methods read, so it
 * must run again whenever the window changes; until then the starting values hold.
 */
#include "engine/platform/display.h"

namespace belay::inline engine {
namespace {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;

constinit Vec2 windowSize{540, 1170};
constinit Rect area{{0, 0}, {540, 1170}};
constinit Insets unsafeInsets;

}  // namespace

Rect PortraitArea(Vec2 windowSize) {
  // A 1000 by 1000 window is too wide, so the area is 750 by 1000 with its corner at (125, 0).
  const Vec2 size =
      glm::min(windowSize, glm::round(Vec2(windowSize.y * kWidestAspect, windowSize.x / kNarrowestAspect)));
  const Vec2 corner = glm::floor((windowSize - size) / 2.0f);
  return {corner, corner + size};
}

void Display::Configure(Vec2 sizeInPixels, Insets unsafe) {
  // At least one pixel each way, so that the scale is never zero where it divides.
  windowSize = glm::max(sizeInPixels, Vec2(1));
  area = PortraitArea(windowSize);
  // Only the part of a bar or notch that reaches into the display matters.
  const Vec2 above = windowSize - area.max;
  unsafeInsets = {.left = std::max(0.0f, unsafe.left - area.min.x),
                  .top = std::max(0.0f, unsafe.top - above.y),
                  .right = std::max(0.0f, unsafe.right - above.x),
                  .bottom = std::max(0.0f, unsafe.bottom - area.min.y)};
}

Vec2 Display::WindowSize() { return windowSize; }

Rect Display::Area() { return area; }

Vec2 Display::Size() { return area.Size(); }

Rect Display::SafeArea() {
  return {{unsafeInsets.left, unsafeInsets.bottom}, Size() - Vec2(unsafeInsets.right, unsafeInsets.top)};
}

std::optional<Vec2> Display::FromWindow(Vec2 windowPixels) {
  if (!area.Contains(windowPixels)) return std::nullopt;
  return windowPixels - area.min;
}

Vec2 Display::ToWindow(Vec2 pixels) { return pixels + area.min; }

Rect Display::CanvasRect() {
  // A display 1344 pixels high has 0.5 pixels per unit, so y runs from -1344 to 1344.
  const Vec2 half = Size() * 0.5f / PixelsPerCanvasUnit();
  return {-half, half};
}

float Display::PixelsPerCanvasUnit() { return Size().y / kCanvasHeight; }

Affine Display::CanvasToScreen() { return {{PixelsPerCanvasUnit(), 0}, {0, PixelsPerCanvasUnit()}, Size() * 0.5f}; }

Vec2 Display::ScreenToCanvas(Vec2 pixels) { return (pixels - Size() * 0.5f) / PixelsPerCanvasUnit(); }

}  // namespace belay::inline engine
