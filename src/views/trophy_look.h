#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace belay::views {

// Takes a normalized league index: 0 and 1 for the two tournaments, then one for each tier.
std::string TrophySprite(int leagueIndex);

// The trophy of the league that its source names, looked up whenever it is shown.
class TrophyAnimation : public Component {
 public:
  explicit TrophyAnimation(std::function<int()> leagueIndex) : _leagueIndex(std::move(leagueIndex)) {}

 protected:
  void OnEnable() override;

 private:
  std::function<int()> _leagueIndex;
};

}  // namespace belay::views
