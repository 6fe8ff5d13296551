#pragma once

#include "engine/render/atlas_format.h"
#include "picture.h"

namespace belay::bake_art {

// Pictures are packed in whole texels of the smallest mipmap, with their edges repeated half of one outwards, so that
// no level of one bleeds into its neighbour.
inline constexpr int kCell = 1 << (kMipLevels - 1);
inline constexpr int kLargestPicture = kPageSize - kCell;

// Writes <stem>.txt and the pages beside it. Throws when it cannot.
void WriteAtlas(const std::string& stem, const std::vector<Picture>& pictures);

}  // namespace belay::bake_art
