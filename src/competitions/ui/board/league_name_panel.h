#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace belay::competitions {

// The league's title over its board. Each title carries its own sparkles, which the board's opening sets off.
class LeagueNamePanel : public Component {
 public:
  // One per tier, in order; a tournament's board has only its own.
  std::vector<Handle<Node>> leagueTitles;

  void StartParticles();
  // Takes the title down with its sparkles; the next showing puts it up again.
  void StopParticles();

 protected:
  void OnEnable() override;

 private:
  Node* FirstShownTitle() const;
};

// The title and its sparkles, for a panel to show. The label is the node's first text.
Node& AddLeagueTitle(Node& panel, std::string title);

}  // namespace belay::competitions
