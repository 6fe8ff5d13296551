/*
 * Works out afresh on each call what the display shows, keeping nothing between calls. The button
 * queries collect the node views, narrow them to buttons that can be used, and keep those with a
 * point where a press would land on the button's own node. Points leave here in the driver's
 * coordinates, ready for a tap, but they hold only until something moves.
 */
#include "driver/sight.h"

#include "engine/core/strings.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view_list.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/ui/vanu_button.h"

namespace belay::driver {
namespace {

using Views = std::vector<NodeView>;

Views CurrentViews() {
  Views views;
  CollectViews(views);
  return views;
}

// Empty when the node lies wholly outside its clip, as when it is scrolled out of view.
Rect VisiblePart(const NodeView& view) { return view.toScreen.Bounds(view.rect).Intersection(view.clip); }

// Matches from the last step upwards, and other ancestors may lie in between: "Coins3/Buy" fits a
// node "Buy" with "Coins3" anywhere above it. Several steps must appear in their order.
bool AnswersTo(const Node& node, std::string_view name) {
  std::vector<std::string_view> steps = Split(name, '/');
  if (node.name != steps.back()) return false;
  steps.pop_back();
  for (const Node* ancestor = node.Parent(); ancestor && !steps.empty(); ancestor = ancestor->Parent()) {
    if (ancestor->name == steps.back()) steps.pop_back();
  }
  return steps.empty();
}

// Tries the middle first, then further out, since part of a button may be covered. A finger lands on a pixel, so the
// display's outer edges are out of reach: a button that shows a mere sliver there cannot be pressed.
std::optional<Vec2> ReachablePoint(const NodeView& view, const Views& views) {
  const Rect area = VisiblePart(view);
  if (area.IsEmpty()) return std::nullopt;
  const Rect pixels{{1, 1}, Display::Size() - 1.0f};
  for (float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    for (float x : {0.5f, 0.25f, 0.75f}) {
      const Vec2 point = glm::round(area.At({x, y}));
      // The point is rounded before the test, so the pixel tested is the one pressed. Anything
      // else that would take the press there, even a child of the button, rules the point out.
      if (pixels.Contains(point) && PointerEvents::PressTargetAt(point, views) == view.node)
        return ToDriverPoint(point);
    }
  }
  return std::nullopt;
}

std::vector<std::string> TextsUnder(const Node& root, const Views& views) {
  std::vector<std::string> texts;
  for (const NodeView& view : views) {
    const auto* label = dynamic_cast<const Text*>(view.node->GetGraphic());
    // Labels that are switched off, outside the root or clipped away entirely are passed over.
    if (!label || !label->IsActiveAndEnabled() || !view.node->IsUnder(root) || VisiblePart(view).IsEmpty()) continue;
    const std::string text(Trim(label->PlainText()));
    if (!text.empty()) texts.push_back(text);
  }
  return texts;
}

std::vector<SeenButton> ReachableButtons(std::optional<std::string_view> name) {
  const Views views = CurrentViews();
  std::vector<SeenButton> buttons;
  for (const NodeView& view : views) {
    if (!view.catchesPointer || (name && !AnswersTo(*view.node, *name))) continue;
    const Button* button = view.node->Get<Button>();
    if (!button || !button->IsInteractable()) continue;
    // Comes last because it may take 15 press tests, each against the whole list of views.
    if (const std::optional<Vec2> point = ReachablePoint(view, views)) {
      buttons.push_back({view.node, view.node->name, Join(TextsUnder(*view.node, views), " "), *point});
    }
  }
  return buttons;
}

}  // namespace

Vec2 ToDriverPoint(Vec2 pixels) {
  // Only the vertical axis turns over: in a window 1170 high, 100 from the bottom is 1070 from the
  // top.
  const Vec2 window = Display::ToWindow(pixels);
  return {window.x, Display::WindowSize().y - window.y};
}

Vec2 MiddleOf(const Node& node) { return ToDriverPoint(node.LocalToScreen().Point(node.LocalRect().Center())); }

std::vector<SeenButton> ReachableButtons() { return ReachableButtons(std::nullopt); }

std::optional<SeenButton> FindReachableButton(std::string_view name) {
  const std::vector<SeenButton> buttons = ReachableButtons(name);
  // The list runs back to front, so the last match is the one on top.
  return buttons.empty() ? std::nullopt : std::optional(buttons.back());
}

Node* FindButtonNode(std::string_view name) {
  Node* match = nullptr;
  Node::Top().ForEach([&](Node& node) {
    // A later match replaces an earlier one, so the last in the order of the walk wins; with no
    // match the result is null.
    if (node.IsActiveInHierarchy() && AnswersTo(node, name) && node.Get<Button>()) match = &node;
  });
  return match;
}

bool IsAnyButtonSettling() {
  return std::ranges::any_of(CurrentViews(), [](const NodeView& view) {
    const auto* button = view.node->Get<VanuButton>();
    return button && button->IsSettling();
  });
}

std::vector<std::string> VisibleTexts() { return TextsUnder(Node::Top(), CurrentViews()); }

// The whole text of a label must be equal; a part of it does not count.
bool ShowsText(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

std::vector<std::string> OpenScreenNames() {
  std::vector<std::string> names;
  for (ScreenType type : ScreenManager::OpenScreens()) names.push_back(EnumName(type));
  return names;
}

bool IsScreenOpen(std::string_view name) { return std::ranges::count(OpenScreenNames(), name) > 0; }

bool IsSceneChanging() { return Scenes::IsLoadPending() || SceneHandler::IsSceneLoadInProgress(); }

std::string DescribeSight() {
  std::vector<std::string> buttons;
  for (const SeenButton& button : ReachableButtons()) buttons.push_back(button.name);
  return fmt::format("scene {}, screens [{}], buttons [{}]", Scenes::CurrentName(), Join(OpenScreenNames(), ", "),
                     Join(buttons, ", "));
}

}  // namespace belay::driver
