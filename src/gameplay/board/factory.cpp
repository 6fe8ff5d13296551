/*
 * Gives board templates and sprites a lookup by enum instead of by string. Register and Create
 * must form the same "Prefabs/" key, since that is all that links a builder to its later use. The
 * sprite lookups all end in InColor, which turns the material type into a hue.
 */
#include "gameplay/board/factory.h"

#include "engine/scene/templates.h"

namespace belay::gameplay {

void Factory::Register(PrefabType type, Node::Builder builder) {
  Templates::Register("Prefabs/" + EnumName(type), std::move(builder));
}

Node& Factory::Create(PrefabType type, Node& parent) {
  return *Handle<Node>(Templates::Instantiate("Prefabs/" + EnumName(type), parent));
}

std::string Factory::GetMaterialForType(MaterialType type, std::string_view dest) {
  constexpr std::pair<std::string_view, std::string_view> kSprites[] = {
      {"Climber", "board/climber_body"}, {"Accessory", "board/climber_head"},  {"Rope", "board/rope"},
      {"Flag", "board/flag_cloth"},      {"FlagSecondary", "board/flag_ring"}, {"Footprint", "board/footprint"}};
  for (const auto& [name, sprite] : kSprites) {
    if (name == dest) return InColor(sprite, type);
  }
  // An unknown destination is logged and falls back to the climber's body, so the caller still
  // gets a sprite name.
  Log::Error("Unexpected parameter - Factory.GetMapForMaterialDest");
  return InColor(kSprites[0].second, type);
}

std::string Factory::GetSpriteForType(SpriteTypeTarvel type) {
  // The rope values come before HookRed, so its number is also the count of colours. The remainder
  // maps both groups onto the same colours: HookRed itself gives 0, the same as the first rope
  // value.
  constexpr int kColors = static_cast<int>(SpriteTypeTarvel::HookRed);
  return InColor(type < SpriteTypeTarvel::HookRed ? "board/rope_shake" : "board/hook",
                 static_cast<MaterialType>(static_cast<int>(type) % kColors));
}

std::string Factory::InColor(std::string_view sprite, MaterialType type) { return ui_kit::InHue(sprite, HueOf(type)); }

}  // namespace belay::gameplay
