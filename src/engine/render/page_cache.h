#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace belay::inline engine {

struct Page;

// Keeps the recently drawn pages in the layers of one array texture, so that one draw call can reach them all.
class PageCache {
 public:
  // Loads what is not yet there, leaves the texture bound, and returns each page's layer.
  std::vector<float> Require(std::span<const Page* const> pages);
  // Frees the texture. Pages come back as they are drawn.
  void Release();

 private:
  struct Layer {
    const Page* page = nullptr;
    int revision = 0;
    int64_t lastUse = 0;
  };

  void Allocate(size_t layerCount);

  unsigned _texture = 0;
  std::vector<Layer> _layers;
  int64_t _frame = 0;
};

}  // namespace belay::inline engine
