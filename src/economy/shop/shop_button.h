#pragma once

#include "engine/animation/animator.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

// The menu's way into the shop. It wears a badge while the free chest is waiting.
class ShopButton : public Component {
 public:
  static constexpr const char* kBadgeState = "FreeBadgeStartAnim";

  Handle<VanuButton> button;
  Handle<Node> notification;
  Handle<Animator> animator;

  void PlayCollectAnim();

 protected:
  void OnEnable() override { RefreshBadge(); }
  void OnStart() override;

 private:
  void RefreshBadge();
};

// Makes a counter's button open the shop.
class ShopButtonHUD : public Component {
 public:
  ShopButtonHUD(std::string source, VanuButton& button) : source(std::move(source)), button(button) {}

  const std::string source;
  const Handle<VanuButton> button;

 protected:
  void OnCreate() override;
};

}  // namespace belay::economy
