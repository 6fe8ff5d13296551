/*
 * Reads an SVG, takes its canvas measures from the root element, and turns it into premultiplied
 * texels through rsvg-convert. Rasterised does the conversion and keeps the PNGs in the cache
 * folder; with a palette, LoadPictures calls it once a hue, on text whose colours InHue has filled
 * in. The size in texels is settled first, since it is part of the cache key.
 */
#include "picture.h"

#include <fmt/format.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "atlas_writer.h"

namespace belay::bake_art {
namespace {

namespace fs = std::filesystem;

// One texel to a pixel on a display 1680 pixels high.
constexpr float kTexelsPerUnit = 0.625f;

struct Hue {
  const char* name;
  uint32_t face;
  uint32_t shade;
};

constexpr Hue kPalette[] = {
    {"red", 0xff5d5d, 0xc22f45},    {"blue", 0x3fa2ff, 0x2162c4}, {"green", 0x58cf5a, 0x2a8f43},
    {"yellow", 0xffd23f, 0xd1900f}, {"pink", 0xff8ccb, 0xcc4f98}, {"purple", 0xa274ff, 0x6a41c9},
    {"orange", 0xff9838, 0xcc5f14}, {"gray", 0xaab2c5, 0x6d7690},
};

// Moves a channel 35% of the way to white: 0x5d is 93, gains 57 and becomes 0x96, so red's
// 0xff5d5d gives 0xff9696. No channel passes 255, so none carries into the next.
uint32_t Lightened(uint32_t rgb) {
  uint32_t light = rgb;
  for (int shift : {0, 8, 16}) light += std::lround((255 - (rgb >> shift & 255)) * 0.35f) << shift;
  return light;
}

std::string InHue(std::string svg, const Hue& hue) {
  const std::pair<std::string_view, uint32_t> colors[] = {
      {"{face}", hue.face}, {"{shade}", hue.shade}, {"{light}", Lightened(hue.face)}};
  for (const auto& [key, rgb] : colors) {
    // Searching from the start again still ends, because the replacement holds no braces. Six
    // digits keep leading zeros.
    for (size_t at; (at = svg.find(key)) != svg.npos;) svg.replace(at, key.size(), fmt::format("#{:06x}", rgb));
  }
  return svg;
}

// Empty when the root element lacks it.
std::string RootAttribute(const std::string& svg, std::string_view name) {
  const size_t root = svg.find("<svg");
  const size_t end = svg.find('>', root);
  const std::string key = fmt::format("{}=", name);
  // The blank before the name tells width= from stroke-width=. Without a root element both
  // positions are npos and the loop does not run.
  for (size_t at = svg.find(key, root); at < end; at = svg.find(key, at + 1)) {
    const size_t quote = at + key.size();
    if (std::isspace(svg[at - 1])) return svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1);
  }
  return "";
}

// Takes the words by value because the spawned program's arguments must be writable and end in a
// null. A status other than 0 covers a failing exit and a death by signal.
void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
}

Picture Rasterised(Picture picture, const std::string& svg, const fs::path& cache) {
  const std::string stem =
      cache / fmt::format("{:x}-{}x{}", std::hash<std::string>()(svg), picture.width, picture.height);
  const std::string png = stem + ".png";
  if (!fs::exists(png)) {
    std::ofstream(stem + ".svg") << svg;
    // Converted under another name and renamed once done, so that an interrupted run leaves no
    // half-written PNG for the next one to take as finished.
    Run({"rsvg-convert", "-w", std::to_string(picture.width), "-h", std::to_string(picture.height), "-o",
         stem + ".part", stem + ".svg"});
    fs::rename(stem + ".part", png);
    fs::remove(stem + ".svg");
  }

  uint8_t* pixels = stbi_load(png.c_str(), &picture.width, &picture.height, nullptr, 4);
  if (!pixels) throw std::runtime_error("cannot read " + png);
  picture.pixels.assign(pixels, pixels + picture.width * picture.height * 4);
  stbi_image_free(pixels);
  for (size_t i = 0; i < picture.pixels.size(); i += 4) {
    uint8_t* texel = &picture.pixels[i];
    // Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, so 100.
    for (int c = 0; c < 3; ++c) texel[c] = (texel[c] * texel[3] + 127) / 255;
  }
  return picture;
}

}  // namespace

std::vector<Picture> LoadPictures(const fs::path& svgFile, const fs::path& cache) {
  std::string svg;
  std::getline(std::ifstream(svgFile), svg, '\0');

  Picture picture{.name = fs::path(svgFile).replace_extension()};
  if (picture.name.find(' ') != std::string::npos) throw std::runtime_error("a sprite's name takes no spaces");
  auto& [width, height] = picture.size;
  // A missing attribute reads from an empty stream, which leaves the variable as it was: 0 here,
  // so the check below throws, and 1 for the scale.
  std::istringstream(RootAttribute(svg, "width")) >> width;
  std::istringstream(RootAttribute(svg, "height")) >> height;
  if (width <= 0 || height <= 0) throw std::runtime_error("the root element needs a width and a height");
  std::istringstream slice(RootAttribute(svg, "data-slice"));
  for (float& edge : picture.border) slice >> edge;
  float scale = 1;
  std::istringstream(RootAttribute(svg, "data-scale")) >> scale;

  // A 200 by 80 picture at scale 1 becomes 125 by 50 texels; one too long for a page is shrunk by
  // its longer side, keeping its proportions.
  const float density = std::min(kTexelsPerUnit * scale, kLargestPicture / std::max(width, height));
  picture.width = std::max<int>(1, std::lround(width * density));
  picture.height = std::max<int>(1, std::lround(height * density));
  if (RootAttribute(svg, "data-palette").empty()) return {Rasterised(picture, svg, cache)};

  std::vector<Picture> pictures;
  for (const Hue& hue : kPalette) {
    pictures.push_back(Rasterised(picture, InHue(svg, hue), cache));
    pictures.back().name += fmt::format("_{}", hue.name);
  }
  return pictures;
}

}  // namespace belay::bake_art
