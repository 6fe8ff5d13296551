#pragma once

#include "engine/animation/easing.h"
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

// For a clip's events that are given as data; any other event is a lambda in the clip.
class AnimHelper {
 public:
  // By the name of its AudioType.
  static void PlayAudio(std::string_view audioName);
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
