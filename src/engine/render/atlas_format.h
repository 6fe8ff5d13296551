#pragma once

// What tools/bake_art writes into share/belay/atlases for each top folder of assets/art:
//   <folder>.txt     a line per sprite: name, size, border (left top right bottom), page, then x y width height on it
//   <folder>.<page>  gzipped rows of premultiplied RGBA, top row first
namespace belay::inline engine {

inline constexpr int kPageSize = 1024;
inline constexpr int kPageBytes = kPageSize * kPageSize * 4;
inline constexpr int kMipLevels = 4;

}  // namespace belay::inline engine
