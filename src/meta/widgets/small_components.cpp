/*
 * Holds small components that each work on their own node, and helpers that play sounds and look
 * up clip lengths by name. The looping and copying ones start when they are enabled, and their
 * work is scoped to that time.
 */
#include "meta/widgets/small_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"

namespace belay::meta {

void FadeCanvasMain::StartFade() {
  // The tween runs linearly from 0 to 1, so alphaCurve alone shapes the fade. Each round starts at
  // 0 again; a curve with different ends makes the alpha jump there.
  TweenFloat(WhileEnabled(), 0, 1, duration, [this](float t) { GetNode().alpha = alphaCurve.Evaluate(t); })
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        Log::Info("Fade completed. Looping...");
        StartFade();
      });
}

void TurnerMain::OnUpdate() { GetNode().rotation -= rotationSpeed * Time::DeltaTime(); }

void AnimHelper::PlayAudio(std::string_view audioName) {
  const std::optional<AudioType> type = ParseEnum<AudioType>(audioName);
  type ? AudioManager::PlayAudio(*type) : Log::Error("[audio] There is no sound named {}", audioName);
}

AnimatorsInfo AnimHelper::GetAnimatorsInfo() {
  AnimatorsInfo info;
  for (Node* root : {&Scenes::Root(), &Scenes::PersistentRoot()}) {
    root->ForEach([&info](Node& node) {
      for (const Animator* animator : node.GetAll<Animator>()) {
        // The reference points into the vector and holds just until the next emplace_back, so the
        // states are added before moving on.
        AnimatorInfo& entry = info.AnimatorInfos.emplace_back(AnimatorInfo{.ControllerName = node.name});
        for (const Clip* clip : animator->Clips())
          entry.AnimationStates.push_back({clip->name, clip->name, clip->length});
      }
    });
  }
  return info;
}

float AnimHelper::GetAnimDuration(std::string animatorName, std::string_view stateName) {
  // Strips each copy of the 7-character suffix: "Hero(Clone)(Clone)" becomes "Hero". The name is
  // taken by value so it can be cut.
  for (size_t clone; (clone = animatorName.find("(Clone)")) != std::string::npos;) animatorName.erase(clone, 7);
  for (const AnimatorInfo& animator : GetAnimatorsInfo().AnimatorInfos) {
    if (animator.ControllerName != animatorName) continue;
    const auto state = std::ranges::find(animator.AnimationStates, stateName, &AnimationInfo::StateName);
    // Several animators can share a name, so one without the state doesn't end the search.
    if (state != animator.AnimationStates.end()) return state->AnimationLength;
  }
  return 0;
}

void AnimMultipleTriggerHelper::Trigger(size_t index) {
  // The index is unsigned, so a negative number passed in turns into a huge one and is caught here
  // too.
  if (index >= onAnimTriggers.size()) return Log::Error("Anim trigger index {} is out of range", index);
  Invoke(onAnimTriggers[index]);
}

void LinkOpener::OnPointerClick(const PointerEvent& event) {
  // A click beside the links yields no value and does nothing.
  if (const auto link = GetNode().Get<Text>()->LinkAt(event.position)) Device::OpenUrl(*link);
}

void TextCloner::OnEnable() {
  if (!_textSource) return;
  const auto copy = [this] { GetNode().Get<Text>()->SetText(_textSource->GetText()); };
  _textSource->onTextChanged.Subscribe(WhileEnabled(), copy);
  // The source may have changed while this was disabled, so copy once now and not just at the next
  // change.
  copy();
}

}  // namespace belay::meta
