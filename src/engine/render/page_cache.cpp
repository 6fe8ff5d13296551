/*
 * Holds atlas pages in the layers of one array texture and replaces the least recently used ones.
 * Require marks the layers that the frame needs, then uploads pages that are absent or whose
 * revision has changed, and answers with layer numbers in the order of the request. Growing means
 * starting again with an empty texture.
 */
#include "engine/render/page_cache.h"

#include <GLES3/gl3.h>
#include <zlib.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/page.h"

namespace belay::inline engine {
namespace {

// A layer takes 5.3 MB. There are more only when a single frame needs more.
constexpr size_t kUsualLayers = 24;
constexpr size_t kSpareLayers = 6;

std::vector<uint8_t> ReadPixels(const std::string& path) {
  std::vector<uint8_t> pixels(kPageBytes);
  gzFile file = gzopen(path.c_str(), "rb");
  // The buffer starts out zeroed, so whatever could not be read stays transparent and the program
  // goes on.
  if (!file || gzread(file, pixels.data(), kPageBytes) != kPageBytes) Log::Error("Missing or damaged atlas: {}", path);
  if (file) gzclose(file);
  return pixels;
}

// Leaves the half-size picture at the start of the buffer.
void Halve(uint8_t* pixels, int size) {
  const int stride = size * 4;
  // Working in place is possible because four bytes are written for every sixteen read, so the
  // target never overtakes texels still to be read.
  uint8_t* target = pixels;
  for (int y = 0; y < size; y += 2) {
    for (const uint8_t *texel = pixels + y * stride, *end = texel + stride; texel < end; texel += 8) {
      for (int c = 0; c < 4; ++c) *target++ = (texel[c] + texel[c + 4] + texel[c + stride] + texel[c + stride + 4]) / 4;
    }
  }
}

void Upload(const Page& page, int layer) {
  const auto send = [layer](int level, const uint8_t* pixels) {
    const int size = kPageSize >> level;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  };
  if (page.file.empty()) return send(0, page.pixels.data());

  // GL would remake the mipmaps of every layer.
  std::vector<uint8_t> pixels = ReadPixels(page.file);
  for (int level = 0; level < kMipLevels; ++level) {
    // Each level is made from the one before it, which the buffer still holds, so the levels must
    // go in order.
    if (level > 0) Halve(pixels.data(), kPageSize >> (level - 1));
    send(level, pixels.data());
  }
}

}  // namespace

void PageCache::Allocate(size_t layerCount) {
  // Storage from glTexStorage3D cannot be resized, hence a new texture. On the first call the name
  // is 0, which glDeleteTextures ignores.
  Release();
  _layers.resize(layerCount);
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kMipLevels, GL_RGBA8, kPageSize, kPageSize, static_cast<int>(layerCount));
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PageCache::Release() {
  glDeleteTextures(1, &_texture);
  _texture = 0;
  _layers.clear();
}

std::vector<float> PageCache::Require(std::span<const Page* const> pages) {
  // A request for 30 pages gets 36 layers, so slightly larger frames need no further allocation.
  if (_layers.empty() || _layers.size() < pages.size()) Allocate(std::max(kUsualLayers, pages.size() + kSpareLayers));

  // Marking first keeps a newcomer from evicting a page that comes later in this same frame.
  ++_frame;
  for (Layer& layer : _layers) {
    if (std::ranges::count(pages, layer.page) > 0) layer.lastUse = _frame;
  }

  std::vector<float> places;
  for (const Page* page : pages) {
    auto layer = std::ranges::find(_layers, page, &Layer::page);
    // Unused layers have a lastUse of 0 and go first. As there are at least as many layers as
    // pages, one not needed in this frame is left for each newcomer.
    if (layer == _layers.end()) layer = std::ranges::min_element(_layers, {}, &Layer::lastUse);
    const auto index = static_cast<int>(layer - _layers.begin());
    if (layer->page != page || layer->revision != page->revision) Upload(*page, index);
    *layer = {page, page->revision, _frame};
    places.push_back(static_cast<float>(index));
  }
  return places;
}

}  // namespace belay::inline engine
