/*
 * Starts one routine for each entry on enable, so the entries' delays and repeats run side by
 * side.
 */
#include "views/confetti_player.h"

#include "ui_kit/widgets.h"

namespace belay::views {

void ConfettiPlayer::OnEnable() {
  for (const ConfettiData& entry : entries) StartRoutine(WhileEnabled(), Play(entry));
}

// Takes the entry by value, so a waiting routine does not depend on the vector.
Routine ConfettiPlayer::Play(ConfettiData entry) {
  co_await Seconds(entry.StartDelay);
  // A count of 0 or less still plays once.
  for (int played = 0; played < std::max(entry.MaximumPlayCount, 1); ++played) {
    entry.ParticleSystem->Play();
    co_await Seconds(entry.Duration);
  }
}

Node& AddConfettiShow(Node& parent) {
  return parent.Build("Confetti", [](Node& root) {
    const auto burstAt = [&](float x, float y) -> Particles& {
      Particles& burst = ui_kit::AddConfetti(root);
      burst.GetNode().At(x, y);
      return burst;
    };
    root.Add<ConfettiPlayer>().entries = {{0.1f, 0, burstAt(-480, 620), 1}, {0.35f, 0, burstAt(480, 620), 1}};
  });
}

}  // namespace belay::views
