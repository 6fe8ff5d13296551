/*
 * Builds both views of a warning from one WarningLook: the large picture for failing and the small
 * badge for quitting share the swaying icon with its amount.
 */
#include "economy/endgame/fail_warning_helper.h"

#include "engine/scene/templates.h"
#include "ui_kit/kit.h"

namespace belay::economy {

using namespace ui_kit;

namespace {

// Its amount.
Text& AddThreatenedItem(Node& parent, const WarningLook& look, float size) {
  // Asked for while the view is being built, so each new view shows the current amount; without a
  // function the text is empty.
  Text& amount = AddItem(parent, look.icon, look.amount ? look.amount() : "", size);
  Node& icon = *PlateOf(amount).Find("Icon");
  Animate(icon, Sway(icon, 6, 0.9f));
  return amount;
}

}  // namespace

void RegisterWarningViews(const std::string& type, const WarningLook& look) {
  // Captured by copy, since the builder may run long after the caller's look is gone.
  Templates::Register(FailWarningHelper::FailTemplate(type), [look](Node& root) {
    root.Sized(kPopupInnerWidth, 660);
    AddShine(root, 620, Face(Hue::Red)).At(0, 90);
    Text& amount = AddThreatenedItem(root, look, 420);
    Node& item = PlateOf(amount).At(0, 90);
    if (look.picture) {
      item.Find("Icon")->Destroy();
      item.Build("Picture", look.picture).SetSiblingIndex(0);
      // A picture stands taller than an icon: the amount goes down to the item's foot, clear of it.
      amount.GetNode().At(0, -180);
    }
    AddText(root, look.text, Paragraph(62, Shade(Hue::Red)), {kPopupInnerWidth, 160}).GetNode().Docked(kBottom);
    Animate(root, PopIn(root));
  });
  Templates::Register(FailWarningHelper::QuitTemplate(type),
                      [look](Node& root) { AddThreatenedItem(root.Sized(220, 220), look, 220); });
}

}  // namespace belay::economy
