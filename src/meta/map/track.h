#pragma once

#include <optional>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "gameplay/progress/level_type.h"

namespace belay::live_events {
class MultiplierCollectible;
}

namespace belay::meta {

// One level's cell on the map. `diff` is its distance from the player's level: below 0 for one that is passed.
class Track : public Component {
 public:
  static constexpr float kHeight = 672.5f;
  // The map is drawn this much smaller than it is laid out.
  static constexpr float kMapZoom = 0.65f;
  // In canvas units. The rope runs from under one plate to the top of the next one down and never behind a plate, so
  // that the plates that fade out at the top of the map do not show it through them.
  static constexpr float kPlateHeight = 230;
  static constexpr float kRopeTuck = 6;
  // The class's tag overhangs the plate's foot; the rope of a fading plate starts below it.
  static constexpr Vec2 kTagSize{240, 64};
  static constexpr float kTagRise = 8;

  // Once the current level's multiplier badge has been dealt with on this map.
  static inline bool isLevelBatchAnimationApplied = false;

  // All but the rope.
  Handle<Node> contents;
  Handle<Node> levelRoot;
  Handle<Text> levelText;
  Handle<Image> statusImage;
  // Over the plate, to fade the look it had into the one it has.
  Handle<Image> formerStatusImage;
  Handle<Image> tailImage;
  // Below the tail, shown only under the first level.
  std::vector<Handle<Image>> groundRope;
  // The glow and the climber.
  std::vector<Handle<Node>> currentObjects;
  Handle<Node> passedMark;
  // From the first level type after Normal on.
  std::vector<Handle<Node>> cardSprites;
  Handle<Node> sagaChest;
  Handle<Node> sagaCoin;
  Handle<Text> sagaCoinText;
  Handle<live_events::MultiplierCollectible> multiplierCollectible;
  Handle<Text> multiplierText;

  void Prepare(int levelId, int diff, gameplay::LevelType levelType);
  // Takes only the look and the size of that diff.
  void PrepareForProgressAnimation(int diff);
  void PlayProgressAnimation(int toDiff, float duration);
  void OnChestClick();

 protected:
  // Fades the plate, with all that stands on it, out before its top reaches the ring at the top of the map, and as it
  // passes behind the Play button.
  void OnLateUpdate() override;

 private:
  void PrepareMultiplier(int diff);
  // From under the plate to the next one down; through the plate's place while it is hidden behind the Play button or
  // gone at the top, so that the rope above does not end in the air; on to the ground under the first level. While the
  // plate fades, the rope starts at its lowest edge, so that no part of it shows the rope through.
  void HangRope(bool throughPlate, bool fading);
  // In canvas units, how far above the plate's middle the highest of the parts shown reaches; worked out once for each
  // look the plate takes.
  float ReachOfShownParts();

  int _levelId = 0;
  gameplay::LevelType _levelType{};
  bool _isRopeThroughPlate = false;
  bool _isFading = false;
  std::optional<float> _reachOfShownParts;
};

void BuildTrack(Node& cell);

}  // namespace belay::meta
