#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace belay::bake_art {

struct Picture {
  std::string name;
  // In canvas units: width and height; left, top, right and bottom.
  std::array<float, 2> size{};
  std::array<float, 4> border{};

  int width = 0;
  int height = 0;
  // Premultiplied RGBA, top row first.
  std::vector<uint8_t> pixels;
};

// The picture in an SVG file, or one for each hue. The root element's width and height are canvas units, and it may
// carry data-slice="left top right bottom", data-scale="0.5" (coarser) and data-palette="all" (fills in {face},
// {shade} and {light}). Only what the cache folder lacks is rasterised. Throws on a bad file.
std::vector<Picture> LoadPictures(const std::filesystem::path& svgFile, const std::filesystem::path& cache);

}  // namespace belay::bake_art
