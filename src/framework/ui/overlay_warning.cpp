/*
 * Keeps one toast on a canvas of its own and reuses it: each warning switches the node on and
 * plays "Show", and the animation's end switches it off again.
 */
#include "framework/ui/overlay_warning.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"

namespace belay::inline framework {

void OverlayWarning::ShowTextWarning(std::string text) {
  GetNode().SetActive(true);
  warningText->SetText(std::move(text));
  animation->Play("Show");
}

void OverlayWarning::OnAnimationEnd() { GetNode().SetActive(false); }

void OverlayWarningHelper::ShowTextWarning(std::string text) {
  // Built on the first warning, and again whenever the handle is empty.
  static Handle<OverlayWarning> toast;
  if (!toast) {
    Node& canvas = Scenes::Root().AddCanvas("OverlayWarningCanvas", SortingLayer::Overlay, 100);
    const Node* node = Templates::Instantiate(OverlayWarning::kTemplate, canvas);
    if (!node) return;
    toast = node->Get<OverlayWarning>();
  }
  toast->ShowTextWarning(std::move(text));
}

}  // namespace belay::inline framework
