#pragma once

#include "engine/physics/physics_world.h"
#include "engine/render/particles.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace belay::competitions {

// The participants' faces rain into a bowl while a counter counts them in.
class BadgeParticipating : public Component {
 public:
  // The badges are made under its node, and start inside the spawn area.
  Handle<PhysicsWorld> world;
  Rect spawnArea;
  int badgeCount = 30;
  // Seconds from one badge to the next, on average.
  float cooldown = 0.08f;

  Handle<Slider> slider;
  Handle<Text> counter;
  Handle<Node> otherPlayersText;
  Handle<Node> allPlayersAreReadyText;
  Handle<Particles> fillCompleteParticle;

  void PlayAnimation(Action onComplete, int playerCount);

 private:
  void DropBadge(int index, bool isPlayer);
};

// A face in its frame.
Node& AddParticipantBadge(Node& parent, int iconIndex, int frameIndex);

}  // namespace belay::competitions
