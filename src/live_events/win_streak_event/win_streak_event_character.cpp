/*
 * Builds a balloon rider and plays its idle, win and lose motions. AddBalloonCharacter fills the
 * handles and registers the clips, so it has to run before Prepare or a play method. The clips
 * animate Body and the nodes under it, while the tweens of a win or a fall move the root, so both
 * run at once without fighting over a node. A win clip leads back to idle; a fall ends by
 * destroying the root.
 */
#include "live_events/win_streak_event/win_streak_event_character.h"

#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "live_events/win_streak_event/stage_look.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

constexpr const char* kBotBalloon = "win_streak_event/balloon_bot";
constexpr int kVariantCount = 3;
constexpr float kRiseSeconds = 0.9f;
constexpr float kFallDistance = 1000;

std::string StateName(std::string_view motion, int variant) {
  return fmt::format("WinStreakEventCharacter{}Anim{}", motion, variant);
}

}  // namespace

void WinStreakEventCharacter::Prepare(std::optional<BotInfo> botInfo) {
  _botInfo = botInfo;
  PlayIdleAnimation();
  botInfo ? avatar->SetBotVisuals(botInfo->IconId, botInfo->FrameId) : avatar->SetUserVisuals();
  ballonImage->SetSprite(botInfo ? kBotBalloon : LookOf(WinStreakEventHelper::GetEventStage()).playerBalloon);
}

// Range leaves out its upper bound, so this draws variant 1, 2 or 3, the numbers under which
// AddBalloonCharacter registers its clips.
void WinStreakEventCharacter::PlayVariant(std::string_view motion, float normalizedTime) {
  animator->CrossFade(StateName(motion, Random::Cosmetic().Range(1, kVariantCount + 1)), 0.1f, normalizedTime);
}

// A random starting point keeps characters prepared together from bobbing in step.
void WinStreakEventCharacter::PlayIdleAnimation() { PlayVariant("Idle", Random::Cosmetic().Value()); }

void WinStreakEventCharacter::PlayWinAnimation() {
  CallAfter(this, Random::Cosmetic().Range(0.0f, 0.4f), [this] {
    PlayVariant("Win");
    // The position is read after the delay, so the rise starts from where the node is then. It
    // lasts as long as the win clip, whose end event restarts the idle.
    TweenPosition(GetNode(), GetNode().position + Vec2(0, kStepHeight), kRiseSeconds).SetEase(Ease::InOutBack);
  });
}

void WinStreakEventCharacter::PlayLoseAnimation() {
  CallAfter(this, Random::Cosmetic().Range(0.3f, 1.2f), [this] {
    AudioManager::PlayAudio(AudioType::WinStreakEventBalloonBurst1);
    AudioManager::PlayAudio(AudioType::WinStreakEventBalloonBurst2);
    Fall(0.9f);
  });
}

void WinStreakEventCharacter::PlayLoseAnimationForPlayerFail() {
  CallAfter(this, 0.3f, [this] {
    AudioManager::PlayAudio(AudioType::WinStreakEventBalloonBurst1);
    // Counted from the burst, so the sound comes 0.8 s after the call, while the 1.3 s fall still
    // keeps the character alive.
    CallAfter(this, 0.5f, [] { AudioManager::PlayAudio(AudioType::WinStreakEventBalloonFall); });
    Fall(1.3f);
  });
}

void WinStreakEventCharacter::Fall(float duration) {
  PlayVariant("Lose");
  // The fade fills the last 0.2 s of the fall: for 0.9 it starts at 0.7. Durations below 0.2 would
  // give a negative delay.
  TweenAlpha(GetNode(), 0, 0.2f).SetDelay(duration - 0.2f);
  TweenPosition(GetNode(), GetNode().position - Vec2(0, kFallDistance), duration)
      .SetEase(Ease::InBack)
      .OnComplete([this] { GetNode().Destroy(); });
}

WinStreakEventCharacter& AddBalloonCharacter(Node& parent) {
  Node& root = parent.AddChild("Character");
  auto& character = root.Add<WinStreakEventCharacter>();
  Node& body = root.AddChild("Body");
  character.ballonImage = AddImage(body, kBotBalloon, {150, 195});
  Node& balloon = character.ballonImage->GetNode().At(0, 62);
  character.avatar = views::AddAvatar(body, 92);
  Node& rider = character.avatar->GetNode().At(0, -70);
  Particles& shreds = AddSparkleBurst(body, 130);
  shreds.GetNode().At(0, 80);

  character.animator = root.Add<Animator>();
  for (int variant = 1; variant <= kVariantCount; ++variant) {
    const auto amount = static_cast<float>(variant);
    // Variant 2 leans the opposite way from 1 and 3.
    const float side = variant % 2 == 0 ? -1.0f : 1.0f;
    const float period = 2 + 0.5f * amount;
    character.animator
        ->Add(Bob(body, 8 + 7 * amount, period).With(Sway(body, 3 * side, period)).Named(StateName("Idle", variant)))
        .Add(Clip(StateName("Win", variant))
                 .With(Punch(balloon, 1.1f + 0.04f * amount))
                 .Rotation(body, {{0, 0}, {0.35f, 9 * side}, {0.7f, -6 * side}, {kRiseSeconds, 0}})
                 .At(kRiseSeconds, [&character] { character.OnWinAnimationComplete(); }))
        .Add(Clip(StateName("Lose", variant))
                 .Scale(balloon, {{0, 1}, {0.1f, 1.35f}, {0.14f, 0}})
                 .Rotation(rider, {{0.1f, 0}, {1.3f, 140 * amount * side, Ease::InQuad}})
                 .At(0.1f, [&shreds] { shreds.Play(); }));
  }
  return character;
}

}  // namespace belay::live_events
