#pragma once

#include "engine/scene/component.h"
#include "gameplay/board/board_rules.h"

namespace belay::inline engine {
struct Sprite;
}

namespace belay::gameplay {

class Movable;

// The simulated rope between two ends.
class RopeV2 : public Component {
 public:
  RopeV2(RopeClass ropeClass, Movable& first, Movable& last);

  const RopeClass ropeClass;
  MaterialType materialType{};
  // Cut or cleared: it no longer counts for anything.
  bool isLeaving = false;

  RopeId SimRope() const { return _simRope; }
  // The climber's end comes first.
  const Movable& End(RopeEnd end) const { return end == RopeEnd::First ? *_first : *_last; }
  RopeShape Shape() const;
  // Puts the rope at rest between its ends as they stand now: through those leading particles, or straight with none.
  void Lay(RopeShape particles = {});
  // Has the simulation follow the ends.
  void FollowEnds();
  float strain() const;

  void SetColor(MaterialType type);
  const Sprite* Texture() const { return _texture; }
  // A rope darkens as it is stretched.
  Color TensionTint() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Handle<Movable> _first;
  Handle<Movable> _last;
  RopeId _simRope{};
  const Sprite* _texture = nullptr;
};

}  // namespace belay::gameplay
