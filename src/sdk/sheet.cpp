#include "sdk/sheet.h"

#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace belay::sdk {
namespace {

constexpr float kInnerWidth = 900;
constexpr Color kInk = Color::Hex(0x1f2733);
constexpr Color kSoftInk = Color::Hex(0x566173);
constexpr Color kAccent = Color::Hex(0x2f6fe0);
constexpr Color kQuiet = Color::Hex(0xe8ecf2);

// It stands still from the moment it shows, so it needs only to have been up for a moment before it takes a press:
// the second tap of a double tap on what opened the sheet must not close an ad or confirm a purchase.
class SheetPress : public Button {
 public:
  bool IsInteractable() const override { return Time::FrameCount() - _shownAt >= kSteadyFrames; }

 private:
  const int64_t _shownAt = Time::FrameCount();
};

void PaintRounded(Node& node, Color color) { node.Add<Image>("kit/well").color = color; }

Text& AddParagraph(Node& card, const std::string& text, float size, Color color, Font font) {
  return AddText(card, text, {.size = size, .color = color, .font = font, .wraps = true}, {kInnerWidth, 0});
}

void AddSheetButton(Node& parent, Handle<Node> sheet, const SheetButton& button, bool highlighted) {
  Node& node = parent.AddChild(button.name).Sized(kInnerWidth, 156);
  PaintRounded(node, highlighted ? kAccent : kQuiet);
  AddText(node, button.text, {.size = 56, .color = highlighted ? kWhite : kInk, .font = Font::Bold},
          {kInnerWidth - 80, 100});
  node.Add<SheetPress>().onClick.Subscribe(sheet, [sheet, onClick = button.onClick] {
    sheet->Destroy();
    Invoke(onClick);
  });
}

}  // namespace

Node& ShowSheet(const SheetContent& content) {
  Node& sheet = Scenes::PersistentRoot().AddCanvas(content.name, SortingLayer::System);
  AddFill(sheet, kInk.WithAlpha(content.opaque ? 1 : 0.7f)).GetNode().catchesPointer = true;

  Node& card = AddColumn(sheet, 48);
  card.GetLayoutGroup()->padding = Insets::All(72);
  PaintRounded(card, kWhite);
  AddParagraph(card, "STAND-IN SERVICE", 38, kAccent, Font::Black);
  AddParagraph(card, content.title, 76, kInk, Font::Black);
  AddParagraph(card, content.body, 50, kSoftInk, Font::Bold).GetNode().Named("Body");

  Node& buttons = AddColumn(card, 24);
  for (const SheetButton& button : content.buttons) {
    AddSheetButton(buttons, sheet, button, &button == &content.buttons.front());
  }
  UpdateLayout(sheet);
  return sheet;
}

}  // namespace belay::sdk
