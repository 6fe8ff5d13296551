#pragma once

#include "engine/render/image.h"
#include "framework/ui/vanu_button.h"

namespace belay::competitions {

// The menu's way to the board. It wears the running league's trophy, and hides until there is one.
class TournamentButton : public Component {
 public:
  Handle<VanuButton> button;
  Handle<Image> trophy;
  Handle<Node> notification;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnClick();
};

void AddTournamentButton(Node& parent);

}  // namespace belay::competitions
