#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/page_cache.h"

struct SDL_Window;

namespace belay::inline engine {

class DrawList;

// The OpenGL ES 3 back end. A program has at most one, which lasts until it ends.
class GlDevice {
 public:
  // SDL's video must be running. Null, with the reason logged, when there is no OpenGL ES 3.
  static GlDevice* Open(const std::string& title, int width, int height, uint32_t windowFlags);
  // For screenshots on a machine with no display.
  static GlDevice* OpenHeadless();
  static GlDevice* Current();

  SDL_Window* Window() const { return _window; }

  // Draws into that area of the window, in pixels from its bottom left corner, with bars around it.
  void Draw(const DrawList& list, Color background, const Rect& area);
  // A window of that size drawn as `Draw` would, in RGBA rows, bottom row first. Empty, with an error logged, when
  // the size is beyond the driver.
  std::vector<uint8_t> Capture(const DrawList& list, Color background, int width, int height, const Rect& area);
  void ReleasePages() { _pages.Release(); }
  int LastDrawCalls() const { return _lastDrawCalls; }

 private:
  bool CreatePipeline();

  SDL_Window* _window = nullptr;
  unsigned _program = 0;
  PageCache _pages;
  int _lastDrawCalls = 0;
};

}  // namespace belay::inline engine
