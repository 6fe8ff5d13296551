#pragma once

#include "engine/animation/animator.h"
#include "live_events/win_streak_event/win_streak_event_data.h"
#include "views/avatar_visual_updater.h"

namespace belay::live_events {

// From one step of the ladder to the next.
inline constexpr float kStepHeight = 300;

// A participant hanging from a balloon.
class WinStreakEventCharacter : public Component {
 public:
  Handle<views::AvatarVisualUpdater> avatar;
  Handle<Image> ballonImage;
  Handle<Animator> animator;

  // Without a bot it is the player.
  void Prepare(std::optional<BotInfo> botInfo);
  const std::optional<BotInfo>& GetBotInfo() const { return _botInfo; }

  void PlayIdleAnimation();
  void PlayWinAnimation();
  // Both end with the character destroyed.
  void PlayLoseAnimation();
  void PlayLoseAnimationForPlayerFail();

  // Called by the win clips.
  void OnWinAnimationComplete() { PlayIdleAnimation(); }

 private:
  void PlayVariant(std::string_view motion, float normalizedTime = 0);
  void Fall(float duration);

  std::optional<BotInfo> _botInfo;
};

WinStreakEventCharacter& AddBalloonCharacter(Node& parent);

}  // namespace belay::live_events
