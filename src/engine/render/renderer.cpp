/*
 * Collects the scene's visible graphics into one draw list and can capture that list as a PNG.
 * BuildFrame needs no device; SaveScreenshot finds or opens one, has it draw the list and encodes
 * the pixels that come back.
 */
#include "engine/render/renderer.h"

#include <stb_image_write.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_device.h"
#include "engine/render/graphic.h"
#include "engine/scene/camera.h"
#include "engine/scene/view_list.h"

namespace belay::inline engine {
namespace {

// Takes RGBA rows, bottom row first.
std::string EncodePng(const std::vector<uint8_t>& pixels, int width, int height) {
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size());
  // Rows are turned over, since a PNG starts at the top, and alpha is dropped. In a 2 by 2 picture
  // the first pixel copied starts at byte 8.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) std::copy_n(&pixels[(y * width + x) * 4], 3, std::back_inserter(rgb));
  }
  std::string png;
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
  };
  // Left to itself the encoder tries every filter on every row.
  stbi_write_force_png_filter = 2;
  stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3);
  return png;
}

}  // namespace

const DrawList& Renderer::BuildFrame() {
  // Both are reused by every call, so a list obtained earlier changes when a screenshot is taken.
  // This also rules out calls from several threads at once.
  static std::vector<NodeView> views;
  static DrawList list;
  CollectViews(views);
  list.Clear();
  for (const NodeView& view : views) {
    if (!view.Draws()) continue;
    Graphic* graphic = view.node->GetGraphic();
    // Set anew for each graphic, because a Draw may leave another view behind, as Particles does.
    list.SetView(view);
    CallGuarded([&] { graphic->Draw(list, view); });
  }
  return list;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
  GlDevice* device = GlDevice::Current() ? GlDevice::Current() : GlDevice::OpenHeadless();
  if (!device) return false;
  const int width = RoundToInt(Display::WindowSize().x);
  const int height = RoundToInt(Display::WindowSize().y);
  const std::vector<uint8_t> pixels =
      device->Capture(BuildFrame(), Camera::Main().background, width, height, Display::Area());
  // An empty capture counts as a failure, and no file is written.
  return !pixels.empty() && WriteFile(std::filesystem::absolute(path), EncodePng(pixels, width, height));
}

int Renderer::LastDrawCalls() { return GlDevice::Current() ? GlDevice::Current()->LastDrawCalls() : 0; }

}  // namespace belay::inline engine
