#pragma once

#include "gameplay/level_format/level_data.h"

namespace belay::gameplay {

// The templates under "Prefabs/".
BELAY_ENUM(PrefabType, Climber, Flag, Nut, Rope, RopeCollider, DummyGridCell, Environment0, Environment1, Environment2,
           Environment3, Environment4, Environment5, Environment6, RopeShake, Footprint, Hook, RopeV2, DebugObject,
           ClimberSlot, RopeElement_8, RopeElement_6, RopeElement_4);

// The first-generation board's sprites, each kind in the order of the colours.
BELAY_ENUM(SpriteTypeTarvel, RopeShakeRed, RopeShakeBlue, RopeShakeGreen, RopeShakeYellow, RopeShakePink,
           RopeShakePurple, RopeShakeOrange, HookRed, HookBlue, HookGreen, HookYellow, HookPink, HookPurple,
           HookOrange);

// The level format's conversions. One given something unexpected logs it and gives a sound default.
class Extensions {
 public:
  static PositionData ToPositionData(Vec3 v) { return {v.x, v.y, v.z}; }
  static Vec3 ToVector3(PositionData p) { return {p.x, p.y, p.z}; }

  static PrefabType LengthIdToRopePrefab(int id);
  // From "Red" to "Orange".
  static MaterialType ToMaterialType(std::string_view color);
  // The rope shake of that colour. There is no grey one.
  static SpriteTypeTarvel ToSpriteType(MaterialType type);
  static SpriteTypeTarvel ToSpriteType(std::string_view color);
  // From a level tool's letter, such as "r", to its colour's name.
  static std::string ToInternalColor(std::string_view letter);
};

}  // namespace belay::gameplay
