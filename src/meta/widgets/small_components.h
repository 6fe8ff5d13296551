#pragma once

#include "engine/animation/easing.h"
#include "engine/core/record.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/pointer_events.h"

namespace belay::meta {

// Fades its node, and so all below it, along the curve, again and again.
class FadeCanvasMain : public Component {
 public:
  float duration = 1;
  Curve alphaCurve = Curve::Eased(Ease::InOutSine);

  void StartFade();

 protected:
  void OnEnable() override { StartFade(); }
};

// Turns its node clockwise.
class TurnerMain : public Component {
 public:
  // Degrees a second.
  float rotationSpeed = 50;

 protected:
  void OnUpdate() override;
};

struct AnimationInfo {
  std::string StateName;
  std::string AnimationName;
  // Seconds.
  float AnimationLength = 0;
  BELAY_RECORD(StateName, AnimationName, AnimationLength);
};

struct AnimatorInfo {
  // The name of the animator's node.
  std::string ControllerName;
  std::vector<AnimationInfo> AnimationStates;
  BELAY_RECORD(ControllerName, AnimationStates);
};

struct AnimatorsInfo {
  std::vector<AnimatorInfo> AnimatorInfos;
  BELAY_RECORD(AnimatorInfos);
};

// For a clip's events that are given as data, and for finding a clip's length by the names of its animator and state;
// any other event is a lambda in the clip.
class AnimHelper {
 public:
  // By the name of its AudioType.
  static void PlayAudio(std::string_view audioName);
  // Every animator of the scene and of what stays across scenes, read from their clips, so never out of date.
  static AnimatorsInfo GetAnimatorsInfo();
  // The first animator of that name that has the state, "(Clone)" ignored; 0 when there is none.
  static float GetAnimDuration(std::string animatorName, std::string_view stateName);
};

class AnimMultipleTriggerHelper : public Component {
 public:
  std::vector<Action> onAnimTriggers;

  void Trigger(size_t index);
};

// Opens the link that is clicked in the text on its node.
class LinkOpener : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnAttach() override { GetNode().catchesPointer = true; }
};

// While enabled, keeps the text on its node equal to another.
class TextCloner : public Component {
 public:
  explicit TextCloner(Text& source) : _textSource(source) {}

 protected:
  void OnEnable() override;

 private:
  Handle<Text> _textSource;
};

}  // namespace belay::meta
