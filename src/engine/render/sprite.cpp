/*
 * Finds sprites by name in atlas indexes that are read from text files on demand. The part of the
 * name before the slash selects the atlas, whose index is read at the first lookup and kept from
 * then on.
 */
#include "engine/render/sprite.h"

#include <map>
#include <set>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/page.h"

namespace belay::inline engine {
namespace {

struct Atlas {
  // Sprites point to these pages and callers keep pointers to sprites; a map leaves its entries in
  // place as others are added.
  std::map<int, Page> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
};

void ReadIndex(std::string_view folder, Atlas& atlas) {
  const std::string stem = fmt::format("{}/atlases/{}", Resources::Folder().string(), folder);
  std::istringstream index(ReadFile(stem + ".txt").value_or(""));
  Sprite sprite;
  Insets& border = sprite.border;
  int pageNumber = 0;
  Vec2 corner, extent;
  // Reading ends at the first entry that is incomplete or malformed. A missing file simply yields
  // no sprites.
  while (index >> sprite.name >> sprite.size.x >> sprite.size.y >> border.left >> border.top >> border.right >>
         border.bottom >> pageNumber >> corner.x >> corner.y >> extent.x >> extent.y) {
    Page& page = atlas.pages[pageNumber];
    page.file = fmt::format("{}.{}", stem, pageNumber);
    sprite.page = &page;
    // Corners count from the top of the page. A corner of (100, 200) and an extent of (64, 32) run
    // from (100, 232) to (164, 200).
    sprite.uv = {(corner + Vec2(0, extent.y)) / Vec2(kPageSize), (corner + Vec2(extent.x, 0)) / Vec2(kPageSize)};
    atlas.sprites.emplace(sprite.name, sprite);
  }
}

}  // namespace

const Sprite* FindSprite(std::string_view name) {
  static std::map<std::string, Atlas, std::less<>> atlases;
  const std::string_view folder = name.substr(0, name.find('/'));
  auto atlas = atlases.find(folder);
  if (atlas == atlases.end()) {
    // Stored before reading, so a folder without an index is not looked for again.
    atlas = atlases.emplace(folder, Atlas{}).first;
    ReadIndex(folder, atlas->second);
  }
  const auto entry = atlas->second.sprites.find(name);
  return entry == atlas->second.sprites.end() ? nullptr : &entry->second;
}

const Sprite* LoadSprite(std::string_view name) {
  static std::set<std::string> reported;
  const Sprite* sprite = FindSprite(name);
  if (!sprite && reported.emplace(name).second) Log::Error("Missing sprite: {}", name);
  return sprite;
}

}  // namespace belay::inline engine
