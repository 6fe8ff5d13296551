#pragma once

#include <filesystem>

namespace belay::inline engine {

class DrawList;

class Renderer {
 public:
  // The triangles of the scene as it stands, good until the next call. Needs no GL and reads no atlas.
  static const DrawList& BuildFrame();

  // Draws the scene into a PNG of the window's size, the display boxed in it. Without a window it makes itself a
  // context that needs no display. False, with the reason logged, when there is no GL or the file cannot be written.
  static bool SaveScreenshot(const std::filesystem::path& path);

  // Of the frame last drawn, to the window or to a screenshot.
  static int LastDrawCalls();
};

}  // namespace belay::inline engine
