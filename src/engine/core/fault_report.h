#pragma once

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace belay::inline engine {

// One writer's trouble, logged once however often it is retried, and once more when it has cleared: both as errors,
// since the game's log keeps no less, and whoever read of the trouble must read that it is over.
class FaultReport {
 public:
  // What works again when the trouble has cleared: "[files] Files can be written".
  explicit FaultReport(std::string cleared) : _cleared(std::move(cleared)) {}

  template <class... Args>
  void Failed(fmt::format_string<Args...> format, Args&&... args) {
    if (!std::exchange(_failing, true)) Log::Error(format, std::forward<Args>(args)...);
  }
  void Succeeded() {
    if (std::exchange(_failing, false)) Log::Error("{} again", _cleared);
  }
  bool IsFailing() const { return _failing; }

 private:
  std::string _cleared;
  bool _failing = false;
};

}  // namespace belay::inline engine
