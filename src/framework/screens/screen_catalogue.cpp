/*
 * Loads the list of screens once per run and answers from it. The entries of "LocalScreenData" are
 * appended to those of "ScreenData" unless IsInFramework holds, and a missing resource counts as
 * an empty list.
 */
#include "framework/screens/screen_catalogue.h"

#include "engine/core/resources.h"
#include "framework/services/system_info.h"

namespace belay::inline framework {
namespace {

struct ScreenDataItem {
  std::string Name;
  // Holds a scene when it has every bit of that scene's number.
  int PrewarmScenes = 0;
  bool IsFullScreen = false;
  BELAY_RECORD(Name, PrewarmScenes, IsFullScreen);
};

struct ScreenData {
  std::vector<ScreenDataItem> Items;
  BELAY_RECORD(Items);
};

const std::vector<ScreenDataItem>& Items() {
  static const auto items = [] {
    auto all = Resources::Load<ScreenData>("ScreenData").value_or(ScreenData{}).Items;
    if (FrameworkChecker::IsInFramework()) return all;
    std::ranges::move(Resources::Load<ScreenData>("LocalScreenData").value_or(ScreenData{}).Items,
                      std::back_inserter(all));
    return all;
  }();
  return items;
}

}  // namespace

bool ScreenCatalogue::IsFullScreen(ScreenType type) {
  // The first match wins, so "ScreenData" goes before "LocalScreenData" for the same name. A
  // screen without an entry is not full-screen.
  const auto item = std::ranges::find(Items(), EnumName(type), &ScreenDataItem::Name);
  return item != Items().end() && item->IsFullScreen;
}

std::vector<ScreenType> ScreenCatalogue::PrewarmedIn(SceneType scene) {
  std::vector<ScreenType> types;
  for (const ScreenDataItem& item : Items()) {
    // Scene number 3 with PrewarmScenes 1 leaves 3 & ~1 = 2, so the item is skipped; with
    // PrewarmScenes 3 nothing is left and it is taken. A scene number of 0 would match every item.
    if ((static_cast<int>(scene) & ~item.PrewarmScenes) != 0) continue;
    if (const auto type = ParseEnum<ScreenType>(item.Name, true)) {
      types.push_back(*type);
    } else {
      Log::Error("[screens] The catalogue names no screen: {}", item.Name);
    }
  }
  return types;
}

}  // namespace belay::inline framework
