#include "ui_kit/buttons.h"

#include "ui_kit/clips.h"
#include "ui_kit/widgets.h"

namespace belay::ui_kit {
namespace {

// The height at which a plate's corners and lip have their drawn size.
constexpr float kPlateHeight = 200;
// The lip takes the bottom of a plate, so its middle appears this much higher.
constexpr float kLipRise = 15;

Clip ButtonClip(std::string name, Node& face, Curve scaleX, Curve scaleY, float saturation) {
  return Clip(std::move(name))
      .ScaleX(face, std::move(scaleX))
      .ScaleY(face, std::move(scaleY))
      .Custom(face, {{0, saturation}}, [&face](float value) {
        for (Image* image : face.GetAllInChildren<Image>()) image->saturation = value;
      });
}

// Returns how far above the middle the contents go.
float AddPlate(VanuButton& button, Hue hue) {
  Image& plate = AddImage(FaceOf(button), InHue("kit/button", hue));
  plate.GetNode().Stretched();
  plate.borderScale = std::min(button.GetNode().sizeDelta.y / kPlateHeight, 1.0f);
  return kLipRise * plate.borderScale;
}

}  // namespace

VanuButton& AddBlankButton(Node& parent, std::string name, Vec2 size) {
  Node& node = parent.AddChild(std::move(name)).Sized(size);
  node.pointerMargin = glm::max((kMinimumTouchSize - size) / 2.0f, Vec2(0));
  Node& face = node.AddChild("Face").Stretched();

  auto& button = node.Add<VanuButton>();
  button.SetAnimations({
      .Normal_Animation = ButtonClip("Normal", face, {{0, 1}}, {{0, 1}}, 1),
      .Pressed_Animation = ButtonClip("Pressed", face, {{0, 0.96f}}, {{0, 0.88f}}, 1),
      .Disabled_Animation = ButtonClip("Disabled", face, {{0, 1}}, {{0, 1}}, 0),
  });
  return button;
}

void KeepColoursWhenShut(VanuButton& button) {
  button.SetAnimations({.Disabled_Animation = ButtonClip("Disabled", FaceOf(button), {{0, 1}}, {{0, 1}}, 1)});
}

VanuButton& AddButton(Node& parent, std::string name, const ButtonLook& look) {
  VanuButton& button = AddBlankButton(parent, std::move(name), look.size);
  const float rise = AddPlate(button, look.hue);
  const Vec2 box(look.size.x - look.size.y * 0.4f, look.size.y * 0.66f);
  AddText(FaceOf(button), look.text, Outlined(look.size.y * 0.39f), box).GetNode().At(0, rise);
  return button;
}

VanuButton& AddIconButton(Node& parent, std::string name, std::string_view icon, Hue hue, float size) {
  VanuButton& button = AddBlankButton(parent, std::move(name), Vec2(size));
  const float rise = AddPlate(button, hue);
  AddImage(FaceOf(button), icon, Vec2(size * 0.66f)).GetNode().Named("Icon").At(0, rise * 0.8f);
  return button;
}

VanuButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Hue hue, float size) {
  VanuButton& button = AddBlankButton(parent, std::move(name), Vec2(size));
  AddImage(FaceOf(button), InHue("kit/button_round", hue), Vec2(size));
  AddImage(FaceOf(button), icon, Vec2(size * 0.52f)).GetNode().Named("Icon").At(0, size * 0.05f);
  return button;
}

VanuButton& AddCloseButton(Node& parent) { return AddRoundButton(parent, "Close", "icons/close", Hue::Red, 140); }

VanuButton& AddTextButton(Node& parent, std::string name, std::string text, const TextStyle& style) {
  // As tall as the least touch target, though the words are smaller.
  constexpr Vec2 kSize(640, 130);
  VanuButton& button = AddBlankButton(parent, std::move(name), kSize);
  AddText(FaceOf(button), std::move(text), style, kSize);
  return button;
}

VanuButton& AddTapAnywhere(Node& parent, std::string name, std::string hint) {
  Node& node = parent.AddChild(std::move(name)).Stretched();
  Node& face = node.AddChild("Face").Stretched();
  if (!hint.empty()) {
    Node& label = AddText(face, std::move(hint), Outlined(76), {kContentWidth, 120}).GetNode().At(kBottom, 0, 340);
    Animate(label, Pulse(label));
  }
  return node.Add<VanuButton>();
}

Node& FaceOf(VanuButton& button) { return *Handle<Node>(button.GetNode().Find("Face")); }

Text& LabelOf(VanuButton& button) { return *Handle<Text>(FaceOf(button).GetInChildren<Text>()); }

Image& PlateOf(VanuButton& button) { return *Handle<Image>(FaceOf(button).GetInChildren<Image>()); }

MenuButton AddMenuButton(Node& parent, std::string name, std::string_view icon, Hue hue) {
  VanuButton& button = AddIconButton(parent, std::move(name), icon, hue, 200);
  Node& face = FaceOf(button);
  Node& picture = face.Find("Icon")->Sized(Vec2(150)).At(0, 20);
  Text& caption = AddPill(face, "", {204, 62});
  caption.GetNode().Parent()->At(kBottom, 0, -2);
  Node& alert = *AddBadge(face, "!", Hue::Red, 70).GetNode().Parent();
  Animate(alert.At(kTopRight, -12, -12).Inactive(), Pulse(alert, 1.15f));
  return {button, *picture.Get<Image>(), caption, alert};
}

Node& AddMenuLock(const MenuButton& entry) {
  return AddImage(FaceOf(entry.button), "icons/lock", Vec2(84)).GetNode().Named("Lock").At(kBottom, 0, 10);
}

}  // namespace belay::ui_kit
