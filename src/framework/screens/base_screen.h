#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace belay::inline framework {

// What a caller hands to a screen; each screen that needs input derives a record of its own.
struct BaseScreenParameters {
  virtual ~BaseScreenParameters() = default;
  // When the screen cannot be shown at all, a record that carries a completion runs it, so that whoever waits for the
  // screen to close (the menu's pop-ups, the end of a level) goes on without it.
  virtual void OnNotShown() const {}
};

struct OnCompleteScreenParameters : BaseScreenParameters {
  explicit OnCompleteScreenParameters(Action onComplete = {}) : onComplete(std::move(onComplete)) {}
  void OnNotShown() const override { Invoke(onComplete); }

  Action onComplete;
};

// Throws when a screen is shown with another screen's parameters.
template <class T>
const T& ParametersAs(const BaseScreenParameters& parameters) {
  return dynamic_cast<const T&>(parameters);
}

// The behaviour on a screen's root. The screen is built once per scene, and only deactivated between shows.
class BaseScreen : public Component {
 public:
  // From the last show; a screen's own layers go above it.
  int BaseSortingOrder = 0;
  bool isScreenActive = false;

  // On the first show in a scene, before Prepare.
  virtual void PrepareOnce() {}
  // On every show. The parameters last only for the call. Overrides of this and of HideScreen call the base.
  virtual void Prepare(const BaseScreenParameters& parameters);
  virtual void HideScreen(const std::string& source = {});
};

// A screen that is shown with a completion.
class OnCompleteScreen : public BaseScreen {
 public:
  void Prepare(const BaseScreenParameters& parameters) override;
  // At most once per show. A completion that throws is logged, so that the screen still closes after it.
  void TriggerOnComplete() {
    CallGuarded([this] { InvokeOnce(OnComplete); });
  }

 protected:
  Action OnComplete;
};

// Gives a node inside a screen a sorting order of its own, that far above the screen's.
struct ScreenSortingFixer : Component {
  explicit ScreenSortingFixer(int offset) : SortingOffset(offset) {}

  int SortingOffset;
};

}  // namespace belay::inline framework
