/*
 * Maps each pre-booster type to its item, sprite and data, and keeps the player's choice as a list
 * among the scene load parameters. An edit reads the list meant for the next scene, changes a copy
 * and stores it back whole. Both getters use the same key, so the game scene finds what was stored
 * before it loaded.
 */
#include "economy/preboosters/pre_booster_helper.h"

#include "config/config_system.h"
#include "engine/core/resources.h"
#include "framework/scenes/scene_handler.h"
#include "meta/presentation/sprite_library_helper.h"

namespace belay::economy {
namespace {

using Selection = std::vector<PreBoosterType>;

constexpr const char* kSelectionKey = SceneLoadParametersKeys::LevelStartPreBoosters;

void Store(Selection selection) {
  SceneHandler::SetSceneLoadParameter(kSelectionKey, Value::Boxed(std::move(selection)));
}

// A type whose resource doesn't load is left out, so the list can be shorter than the enum and has
// to be searched by type, not indexed.
std::vector<PreBoosterData> LoadAll() {
  std::vector<PreBoosterData> all;
  for (const PreBoosterType type : EnumValues<PreBoosterType>()) {
    if (auto data = Resources::Load<PreBoosterData>(EnumName(type))) all.push_back(std::move(*data));
  }
  return all;
}

}  // namespace

int PreBoosterHelper::OpenLevel() { return ConfigSystem::GetInt(ConfigKey::PreBoosterOpenLevel); }

InventoryItemType PreBoosterHelper::PreBoosterTypeToInventoryType(PreBoosterType type) {
  using enum InventoryItemType;
  // In the order of PreBoosterType, whose value is the index: a new type needs its entry here, or
  // the lookup runs past the end.
  constexpr InventoryItemType kItems[] = {PreBooster1, PreBooster2, PreBooster3};
  return kItems[static_cast<int>(type)];
}

std::string PreBoosterHelper::SpriteOf(PreBoosterType type) {
  return meta::SpriteLibraryHelper::GetSprite(PreBoosterTypeToInventoryType(type));
}

const PreBoosterData* PreBoosterHelper::GetPreBoosterData(PreBoosterType type) {
  // Loaded on the first call and not changed afterwards, so the pointers handed out stay valid for
  // buttons and screens to hold.
  static const std::vector<PreBoosterData> all = LoadAll();
  const auto found = std::ranges::find(all, type, &PreBoosterData::Type);
  return found == all.end() ? nullptr : &*found;
}

Selection PreBoosterHelper::GetSelectedPreBoosters() {
  return SceneHandler::GetSceneLoadParameterNextScene<Selection>(kSelectionKey);
}

bool PreBoosterHelper::IsPreBoosterSelected(PreBoosterType type) {
  return std::ranges::count(GetSelectedPreBoosters(), type) > 0;
}

void PreBoosterHelper::UpdateSelectionPreBooster(PreBoosterType type, bool isSelected) {
  Selection selection = GetSelectedPreBoosters();
  if (!isSelected) std::erase(selection, type);
  // Keeps each type in the list at most once, since starting a level spends one item for each
  // entry.
  if (isSelected && !IsPreBoosterSelected(type)) selection.push_back(type);
  Store(std::move(selection));
}

void PreBoosterHelper::ResetSelectedPreBoosters() { Store({}); }

Selection PreBoosterHelper::GetSelectedPreBoostersInGameScene() {
  return SceneHandler::GetSceneLoadParameter<Selection>(kSelectionKey);
}

}  // namespace belay::economy
