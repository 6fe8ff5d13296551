#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/render/particles.h"

namespace belay::views {

// Fires its effects on their schedules whenever it is enabled.
class ConfettiPlayer : public Component {
 public:
  struct ConfettiData {
    float StartDelay = 0;
    // From one burst to the next.
    float Duration = 0;
    Handle<Particles> ParticleSystem;
    int MaximumPlayCount = 1;
  };

  std::vector<ConfettiData> entries;

 protected:
  void OnEnable() override;

 private:
  static Routine Play(ConfettiData entry);
};

// Bursts to the left and right of the parent's middle in turn. Returns the player's node.
Node& AddConfettiShow(Node& parent);

}  // namespace belay::views
