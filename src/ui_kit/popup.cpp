#include "ui_kit/popup.h"

#include "engine/animation/tween.h"
#include "engine/core/routine.h"
#include "engine/platform/display.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "ui_kit/clips.h"
#include "ui_kit/widgets.h"

namespace belay::ui_kit {
namespace {

constexpr Color kDim = Color::Hex(0x141a38);
constexpr float kFadeSeconds = 0.15f;
constexpr float kHeaderHeight = 220;

// Where a button is seen, and how clearly.
struct ButtonSight {
  // Its pivot, not its size: a button may pulse for attention, and a pulse carries it nowhere.
  Vec2 center;
  float alpha = 0;
};

// Closer than this from one frame to the next is at rest: what eases to a stop creeps by fractions for a while.
bool IsStill(const ButtonSight& before, const ButtonSight& now) {
  constexpr float kUnits = 0.5f, kAlpha = 0.01f;
  return glm::distance(before.center, now.center) < kUnits && std::abs(before.alpha - now.alpha) < kAlpha;
}

// What moves a scrolled list's buttons is the player's own drag, which is no reason to hold them: they are seen where
// their list is.
ButtonSight SightOf(const Node& node) {
  float alpha = 1;
  for (const Node* above = &node; above; above = above->Parent()) alpha *= above->alpha;
  const ScrollView* list = node.GetInParents<ScrollView>();
  return {(list ? list->GetNode() : node).CanvasPosition(), alpha};
}

// One that starts an ad or a payment is not shown until its pop-up has come to rest, so that it is never seen passing
// over where another button rests; what scrolls with a list moves under the player's own hand.
bool IsHeldOutOfSight(const VanuButton& button) {
  return button.spends && !button.GetNode().GetInParents<ScrollView>();
}

// The buttons of a row show together: one beside a button held out of sight waits with it, so that the row never
// shows a gap where the held one will stand.
const VanuButton* HeldBeside(const VanuButton& button) {
  if (IsHeldOutOfSight(button)) return nullptr;
  for (const Node* sibling : button.GetNode().Parent()->Children()) {
    const VanuButton* other = sibling->Get<VanuButton>();
    if (other && sibling->IsActiveInHierarchy() && IsHeldOutOfSight(*other)) return other;
  }
  return nullptr;
}

constexpr int kStillFrames = 3;

// A button's last sight and bounds, how many frames in a row it has held still, and where it came to rest.
struct ButtonWatch {
  Handle<VanuButton> button;
  ButtonSight sight;
  Rect bounds;
  int stillFrames = 0;
  std::optional<ButtonSight> rest;
};

// Once a screen has come in, a shake for effect leaves its buttons where a tap aimed at them still lands: far less
// than a button's size.
bool IsWobble(const ButtonSight& rest, const ButtonSight& now) {
  constexpr float kUnits = 16, kAlpha = 0.01f;
  return glm::distance(rest.center, now.center) < kUnits && std::abs(rest.alpha - now.alpha) < kAlpha;
}

// A pop-up comes in whole from its first frame, over all that lies behind it, while its backdrop darkens and its body
// overshoots into place; a page, which hides what lies behind it, fades in whole. It is hidden at once as far as the
// game's logic goes; this lets its picture linger and fade. Its buttons take presses only once every one of them has
// held still and clear for a frame, so that a tap aimed at where one comes to rest cannot land on another passing by.
// After that, what moves later (a row climbing a list, a step coming in) holds only itself and the buttons it passes
// over, so that one at rest elsewhere neither goes dead nor blinks out.
class ScreenMotion : public Component {
 public:
  // `fader` is the screen itself or its backdrop.
  ScreenMotion(Node& fader, Node& body, float scaleWhenAway)
      : _fader(fader), _body(body), _scaleWhenAway(scaleWhenAway) {}

 protected:
  void OnEnable() override {
    _motion.Kill();
    _wasSeen = false;
    _watches.clear();
    _hasCome = false;
    for (VanuButton* button : GetNode().GetAllInChildren<VanuButton>()) {
      button->SetSettled(false);
      if (IsHeldOutOfSight(*button)) button->GetNode().visible = false;
    }
    ShowRowsWhole(GetNode().GetAllInChildren<VanuButton>());
    GetNode().lingers = false;
    GetNode().alpha = 1;
    _fader->alpha = 0;
    _body->Scaled(_scaleWhenAway);
    _motion = Sequence(this)
                  .Append(TweenAlpha(*_fader, 1, kFadeSeconds))
                  .Join(TweenScale(*_body, 1, 0.32f).SetEase(Ease::OutBack))
                  .SetTimeBase(TimeBase::Real);
  }

  void OnLateUpdate() override {
    _wasSeen = true;
    const std::vector<VanuButton*> buttons = GetNode().GetAllInChildren<VanuButton>();
    std::vector<ButtonWatch> watches;
    for (VanuButton* button : buttons) {
      // One out of the hierarchy is settled by nothing.
      if (!button->GetNode().IsActiveInHierarchy()) {
        Settle(*button, false);
        continue;
      }
      const ButtonSight sight = SightOf(button->GetNode());
      const auto last =
          std::ranges::find_if(_watches, [&](const ButtonWatch& watch) { return watch.button.Get() == button; });
      // A few frames in a row, as what overshoots halts for a moment at its turn. One that has just appeared has yet
      // to be seen still.
      ButtonWatch& watch = watches.emplace_back(
          ButtonWatch{.button = *button, .sight = sight, .bounds = button->GetNode().CanvasBounds()});
      if (last == _watches.end()) continue;
      watch.stillFrames = IsStill(last->sight, sight) ? last->stillFrames + 1 : 0;
      if (_hasCome && last->rest && IsWobble(*last->rest, sight)) {
        watch.rest = last->rest;
      } else if (watch.stillFrames >= kStillFrames) {
        watch.rest = sight;
      }
    }
    _watches = std::move(watches);
    const auto isAtRest = [](const ButtonWatch& watch) { return watch.rest.has_value(); };
    _hasCome = _hasCome || std::ranges::all_of(_watches, isAtRest);
    std::vector<Rect> moving;
    for (const ButtonWatch& watch : _watches) {
      if (!isAtRest(watch)) moving.push_back(watch.bounds);
    }
    // Each watched one by its own rest and what passes over it.
    for (const ButtonWatch& watch : _watches) {
      Settle(*watch.button, _hasCome && isAtRest(watch) && std::ranges::none_of(moving, [&](const Rect& other) {
                              return !watch.bounds.Intersection(other).IsEmpty();
                            }));
    }
    ShowRowsWhole(buttons);
  }

  // Hides each button beside one held out of sight while that one is hidden, and shows again each that waited.
  void ShowRowsWhole(const std::vector<VanuButton*>& buttons) {
    std::vector<Handle<VanuButton>> waiting;
    for (VanuButton* button : buttons) {
      const VanuButton* held = HeldBeside(*button);
      const bool waits = held && !held->GetNode().visible;
      const bool waited = std::ranges::find(_waiting, Handle<VanuButton>(*button)) != _waiting.end();
      if (waits) waiting.emplace_back(*button);
      if (waits || waited) button->GetNode().visible = !waits;
    }
    _waiting = std::move(waiting);
  }

  // Where the screen was, its buttons included, takes no press for as long as a double tap's gap: its second tap
  // was meant for what has just closed, not for what that uncovers.
  void SwallowTheNextTap() const {
    PointerEvents::Swallow(_body->LocalToScreen().Bounds(_body->LocalRect()), PointerEvents::kDoubleTapSeconds);
    for (const ButtonWatch& watch : _watches) {
      PointerEvents::Swallow(Display::CanvasToScreen().Bounds(watch.bounds), PointerEvents::kDoubleTapSeconds);
    }
  }

  static void Settle(VanuButton& button, bool settled) {
    button.SetSettled(settled);
    if (IsHeldOutOfSight(button)) button.GetNode().visible = settled;
  }

  void OnDisable() override {
    _motion.Kill();
    if (!_wasSeen || GetNode().IsActive()) return;
    SwallowTheNextTap();
    GetNode().lingers = true;
    _motion = Sequence(this)
                  .Append(TweenAlpha(GetNode(), 0, kFadeSeconds))
                  .Join(TweenScale(*_body, _scaleWhenAway, kFadeSeconds).SetEase(Ease::InBack))
                  .SetTimeBase(TimeBase::Real)
                  .OnComplete([this] { GetNode().lingers = false; });
  }

 private:
  Handle<Node> _fader;
  Handle<Node> _body;
  float _scaleWhenAway;
  Tween _motion;
  bool _wasSeen = false;
  std::vector<ButtonWatch> _watches;
  // Those that wait, hidden, beside one held out of sight.
  std::vector<Handle<VanuButton>> _waiting;
  // Every button has once been at rest together: the screen has come in.
  bool _hasCome = false;
};

Node& AddBackdrop(Node& screen, Color color) {
  Node& backdrop = AddFill(screen, color).GetNode().Named("Backdrop");
  backdrop.catchesPointer = true;
  return backdrop;
}

Node& Decoration(Node& node) { return node.ignoresLayout = true, node; }

}  // namespace

Popup AddPopup(Node& screen, const PopupLook& look) {
  Node& backdrop = AddBackdrop(screen, kDim.WithAlpha(0.78f));
  Node& panel = AddImage(AddSafeArea(screen), InHue("kit/panel", look.hue), {kContentWidth, 0}).GetNode();
  auto& frame = panel.Named("Panel").At(0, -20).Add<StackLayout>(StackLayout::Axis::Column, 0.0f);
  frame.padding = {.top = 170, .bottom = 118};
  frame.fitHeight = true;
  screen.Add<ScreenMotion>(backdrop, panel, 0.7f);

  Decoration(AddImage(panel, "kit/paper").GetNode()).Stretched({40, 40, 40, 68});
  Node& content = AddColumn(panel, look.spacing).Named("Content");
  Text& title = AddRibbon(panel, look.title, look.titleHue, 860);
  Decoration(PlateOf(title)).At(kTop, 0, -12);

  VanuButton* close = look.closable ? &AddCloseButton(panel) : nullptr;
  if (close) Decoration(close->GetNode()).At(kTopRight, -44, -20);
  return {content, panel, title, close};
}

Node& AddOverlay(Node& screen, float darkness) {
  Node& backdrop = AddBackdrop(screen, kDim.WithAlpha(darkness));
  Node& area = AddSafeArea(screen);
  screen.Add<ScreenMotion>(backdrop, area, 0.9f);
  return area;
}

Page AddPage(Node& screen, std::string title, Hue hue) {
  Node& backdrop = AddBackdrop(screen, Shade(hue));
  Image& light = AddImage(backdrop, "kit/fade");
  light.color = Face(hue);
  light.preserveAspect = false;
  light.GetNode().Stretched();

  Node& area = AddSafeArea(screen);
  Node& body = area.AddChild("Body").Stretched({.top = kHeaderHeight});
  screen.Add<ScreenMotion>(screen, body, 0.96f);

  // The plate runs off the top and the sides, which leaves its lip as the header's edge.
  Node& header = area.AddChild("Header").Docked(kTop).Sized(0, kHeaderHeight).FullWidth();
  AddImage(header, InHue("kit/button", hue)).GetNode().Stretched({-120, -400, -120, -24});
  Text& label = AddText(header, std::move(title), Outlined(104), {760, 160});
  label.GetNode().At(0, 12);
  VanuButton& close = AddCloseButton(header);
  close.GetNode().At(kRight, -110, 10);
  return {backdrop, body, header, label, close};
}

void AfterFadingOut(Component& screen, Action action) {
  CallAfter(
      screen, kFadeSeconds * 1.5f,
      [&screen, action = std::move(action)] {
        if (!screen.GetNode().IsActive()) action();
      },
      TimeBase::Real);
}

}  // namespace belay::ui_kit
