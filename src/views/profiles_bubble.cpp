/*
 * Reveals avatars one by one while a tween counts up to the number of participants. StartBubble
 * starts both, and they run independently: the count takes a fixed time, the reveal depends on
 * random waits, and onComplete follows the count alone. Enabling hides every avatar, so
 * StartBubble has to come after it.
 */
#include "views/profiles_bubble.h"

#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "ui_kit/kit.h"

namespace belay::views {

using namespace ui_kit;

void ProfilesBubble::OnEnable() {
  for (const auto& avatar : avatars) avatar->GetNode().SetActive(false);
}

void ProfilesBubble::StartBubble(std::vector<int> iconIds, std::vector<int> frameIds, int participantCount,
                                 Action onComplete) {
  const auto total = static_cast<float>(participantCount);
  const auto count = [this, participantCount, total](float value) {
    counterText->SetText(fmt::format("{}/{}", RoundToInt(value), participantCount));
    // Uses the rounded value, so the bar moves in step with the counter: 33.4 of 100 writes
    // "33/100" and fills 0.33.
    slider->SetValue(InverseLerp(0, total, std::round(value)));
  };
  TweenFloat(WhileEnabled(), 0, total, fillAnimationDuration, count)
      .SetEase(fillAnimationCurve)
      .OnComplete(std::move(onComplete));
  StartRoutine(WhileEnabled(), Reveal(std::move(iconIds), std::move(frameIds)));
}

Routine ProfilesBubble::Reveal(std::vector<int> iconIds, std::vector<int> frameIds) {
  // The shortest of the three lists sets how many faces appear, so no index runs past an end.
  const size_t count = std::min({avatars.size(), iconIds.size(), frameIds.size()});
  for (size_t i = 0; i < count; ++i) {
    // Counts from the back of the list: with 12 avatars, i = 0 takes index 11, the player's, and i
    // = 1 takes index 10.
    AvatarVisualUpdater& avatar = *avatars.rbegin()[i];
    avatar.GetNode().SetActive(true);
    i == 0 ? avatar.SetUserVisuals() : avatar.SetBotVisuals(iconIds[i], frameIds[i]);
    AudioManager::PlayAudio(AudioType::WinStreakEventOtherPlayerJoin);
    avatar.GetNode().Get<Animator>()->Play("AvatarAppear");
    co_await Seconds(Random::Cosmetic().Range(appearIntervalMin, appearIntervalMax));
  }
}

ProfilesBubble& AddProfilesBubble(Node& parent) {
  // x, y and size, back to front.
  static constexpr Vec3 kSlots[] = {{0, 240, 150},    {-340, 190, 140}, {340, 190, 140}, {-170, 210, 160},
                                    {170, 210, 160},  {-350, 30, 150},  {350, 30, 150},  {-290, -100, 150},
                                    {290, -100, 150}, {-190, 40, 190},  {190, 40, 190},  {0, 0, 260}};
  Node& root = parent.AddChild("ProfilesBubble").Sized(860, 640);
  auto& bubble = root.Add<ProfilesBubble>();
  for (const Vec3& slot : kSlots) {
    // Slots are added in their listed order, so the large middle one comes last and is revealed
    // first.
    Node& node = bubble.avatars.emplace_back(AddAvatar(root, slot.z))->GetNode().At(slot.x, slot.y).Inactive();
    node.Add<Animator>().Add(PopIn(node).Named("AvatarAppear"));
  }
  bubble.slider = AddProgressBar(root, {720, 90});
  bubble.counterText = AddText(bubble.slider->GetNode().Docked(kBottom), "", Outlined(58), {600, 90});
  return bubble;
}

}  // namespace belay::views
