#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/atlas_format.h"

namespace belay::inline engine {

// A square of premultiplied RGBA texels that many pictures share. It must live as long as the program.
struct Page {
  // A baked page is read from here when it is first drawn, and again should the back end have dropped it.
  std::string file;
  // A page painted at run time has these instead, and no mipmaps. Raise the revision after changing them.
  std::vector<uint8_t> pixels;
  int revision = 0;
};

}  // namespace belay::inline engine
