#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace belay::inline engine {
class Text;
}

namespace belay::inline framework {

// A toast. Its template gives it the state "Show", whose last event calls OnAnimationEnd.
class OverlayWarning : public Component {
 public:
  static constexpr const char* kTemplate = "OverlayWarningText";

  Handle<Text> warningText;
  Handle<Animator> animation;

  void ShowTextWarning(std::string text);
  void OnAnimationEnd();
};

class OverlayWarningHelper {
 public:
  // Shows a short text above everything, in place of any still showing.
  static void ShowTextWarning(std::string text);
};

}  // namespace belay::inline framework
