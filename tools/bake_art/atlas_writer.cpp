/*
 * Packs pictures into as many square pages as they need, and writes each page as a gzip file
 * beside one text index. Packing is done in whole cells rather than texels. What doesn't fit on a
 * page waits for the next, so the index lists pictures page by page and not in the order given.
 */
#include "atlas_writer.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace belay::bake_art {
namespace {

constexpr int kMargin = kCell / 2;
constexpr int kCellsPerSide = kPageSize / kCell;

// Rounds up to whole cells with a margin on both sides. If a cell were 8 texels, 20 texels would
// need (20 + 8 + 7) / 8 = 4 cells.
stbrp_coord CellsFor(int texels) { return static_cast<stbrp_coord>((texels + 2 * kMargin + kCell - 1) / kCell); }

// Fills the whole of the place, not just the picture: clamping repeats the edge texels out into
// the margin, so that sampling just past an edge meets the same colour.
void Paste(const Picture& picture, const stbrp_rect& place, std::vector<uint8_t>& page) {
  for (int y = 0; y < place.h * kCell; ++y) {
    const uint8_t* source = &picture.pixels[std::clamp(y - kMargin, 0, picture.height - 1) * picture.width * 4];
    uint8_t* target = &page[((place.y * kCell + y) * kPageSize + place.x * kCell) * 4];
    for (int x = 0; x < place.w * kCell; ++x) {
      std::memcpy(target + x * 4, source + std::clamp(x - kMargin, 0, picture.width - 1) * 4, 4);
    }
  }
}

void WritePage(const std::string& path, const std::vector<uint8_t>& page) {
  gzFile file = gzopen(path.c_str(), "wb1");
  // gzclose writes out what is still buffered, so its result counts as much as that of the write.
  if (!file || gzwrite(file, page.data(), kPageBytes) != kPageBytes || gzclose(file) != Z_OK) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

void WriteAtlas(const std::string& stem, const std::vector<Picture>& pictures) {
  std::vector<stbrp_rect> waiting;
  for (const Picture& picture : pictures) {
    // The id is the index into `pictures`; positions in `waiting` shift as placed entries are
    // erased.
    waiting.push_back({static_cast<int>(waiting.size()), CellsFor(picture.width), CellsFor(picture.height)});
  }

  std::string index;
  // Each picture with its margins has to fit on an empty page, as the loop ends only when all are
  // placed.
  for (int pageNumber = 0; !waiting.empty(); ++pageNumber) {
    stbrp_context packer;
    // As many nodes as the page is cells wide, which stb_rect_pack asks for to pack at full
    // precision.
    stbrp_node nodes[kCellsPerSide];
    stbrp_init_target(&packer, kCellsPerSide, kCellsPerSide, nodes, kCellsPerSide);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<uint8_t> page(kPageBytes);
    for (const stbrp_rect& place : waiting) {
      if (!place.was_packed) continue;
      const Picture& picture = pictures[place.id];
      Paste(picture, place, page);
      // The position written is that of the picture itself, inside its margin.
      index += fmt::format("{} {} {} {} {} {} {} {}\n", picture.name, fmt::join(picture.size, " "),
                           fmt::join(picture.border, " "), pageNumber, place.x * kCell + kMargin,
                           place.y * kCell + kMargin, picture.width, picture.height);
    }
    WritePage(fmt::format("{}.{}", stem, pageNumber), page);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
  }
  // Flushed within the test, so that a late write error is caught too.
  if (!(std::ofstream(stem + ".txt") << index << std::flush)) throw std::runtime_error("cannot write the index");
}

}  // namespace belay::bake_art
