/*
 * Builds a button whose icon shows a ticket while the inventory holds one and an ad picture
 * otherwise. The amount arrives through a tracker and decides between the two. A tap with the
 * ticket in view stops that listening, plays the tear, and starts listening again once it is over.
 */
#include "views/ad_button.h"

#include "engine/core/routine.h"
#include "framework/audio/sfx_anim_helper.h"
#include "framework/inventory/inventory_helper.h"
#include "ui_kit/kit.h"

namespace belay::views {

using namespace ui_kit;

namespace {

constexpr const char* kTearState = "SkipAdTicketDissapear";

// The handles must be filled in before OnCreate runs, as it reaches through vanuButton;
// AddAdButton does so inside its Build callback.
class SkipAdTracker : public Component {
 public:
  InventoryItemType type = InventoryItemType::SkipAdTicket;
  Handle<Node> adGameObject;
  Handle<Node> skipAdGameObject;
  Handle<Animator> skipAdAnimator;
  Handle<VanuButton> vanuButton;

 private:
  void OnCreate() override {
    vanuButton->AddListener(this, [this] { OnClick(); });
  }

  void OnEnable() override {
    _isAnimating = false;
    Listen();
  }

  void Listen() {
    InventoryHelper::RegisterTracker(WhileEnabled(), type, [this](int amount) { OnTrigger(amount); });
  }

  void OnTrigger(int amount) {
    skipAdGameObject->SetActive(amount > 0);
    adGameObject->SetActive(amount <= 0);
    // Undoes what a tear left behind: scale, alpha and the halves' offsets and turns.
    skipAdAnimator->Play("Whole");
  }

  // The ticket is spent at once, and stays in sight until it has torn.
  void OnClick() {
    if (_isAnimating || !skipAdGameObject->IsActive()) return;
    _isAnimating = true;
    // Otherwise a drop from 1 to 0 would reach OnTrigger, which hides the ticket before it has
    // torn.
    InventoryHelper::RemoveTracker(WhileEnabled(), type);
    skipAdAnimator->Play(kTearState);
    CallAfter(
        WhileEnabled(), kTicketTearSeconds, [this] { OnEnable(); }, TimeBase::Real);
  }

  bool _isAnimating = false;
};

// Each half is the whole picture, cut off at the middle.
Node& AddTicketHalf(Node& ticket, float size, bool isRight) {
  Image& half = AddImage(ticket, "items/skip_ad_ticket", Vec2(size));
  half.fill = Fill::Horizontal;
  half.fillAmount = 0.5f;
  half.fillReversed = isRight;
  return half.GetNode();
}

void AddTicketClips(Animator& animator, Node& ticket, float size) {
  Clip tear(kTearState), whole("Whole");
  // The fade runs from 0.75 to kTicketTearSeconds, so that constant must stay above 0.75 to keep
  // the keys in order.
  tear.Scale(ticket, {{0, 1}, {0.35f, 1.5f, Ease::OutBack}}).Alpha(ticket, {{0.75f, 1}, {kTicketTearSeconds, 0}});
  tear.At(0.4f, SFXAnimHelper::PlayAudio(AudioType::SkipAdTicketTear));
  // Gives a rest value to each track that tear changes; a track added there needs one here too.
  whole.Scale(ticket, {{0, 1}}).Alpha(ticket, {{0, 1}});
  for (const float side : {-1.f, 1.f}) {
    Node& half = AddTicketHalf(ticket, size, side > 0);
    tear.MoveX(half, {{0.4f, 0}, {kTicketTearSeconds, side * size * 0.3f, Ease::OutCubic}});
    tear.Rotation(half, {{0.4f, 0}, {kTicketTearSeconds, side * -28, Ease::OutCubic}});
    whole.MoveX(half, {{0, 0}}).Rotation(half, {{0, 0}});
  }
  animator.Add(std::move(tear)).Add(std::move(whole));
}

}  // namespace

VanuButton& AddAdButton(Node& parent, std::string name, std::string text, Vec2 size) {
  VanuButton& button = AddButton(parent, std::move(name), {.text = std::move(text), .hue = Hue::Blue, .size = size});
  // Makes ScreenMotion keep the button out of sight until it has come to rest with its pop-up,
  // unless it sits in a scrolled list.
  button.spends = true;
  const float iconSize = size.y * 0.62f;
  Node& label = LabelOf(button).GetNode();
  label.position.x += iconSize / 2;
  label.sizeDelta.x -= iconSize + size.y * 0.1f;
  FaceOf(button).Build("AdIcon", [&](Node& icon) {
    // Measured from the middle: for 400 by 100 the icon is 62 wide and x is 20 + (62 - 400) / 2 =
    // -149, so its left edge lies 20 inside the button's.
    icon.At(size.y * 0.2f + (iconSize - size.x) / 2, label.position.y);
    auto& tracker = icon.Add<SkipAdTracker>();
    tracker.vanuButton = button;
    tracker.adGameObject = AddImage(icon, "icons/ad", Vec2(iconSize)).GetNode();
    tracker.skipAdGameObject = icon.AddChild("Ticket");
    AddImage(*tracker.skipAdGameObject, "kit/circle", Vec2(iconSize * 1.1f)).color = kPaper;
    tracker.skipAdAnimator = icon.Add<Animator>();
    AddTicketClips(*tracker.skipAdAnimator, *tracker.skipAdGameObject, iconSize);
  });
  return button;
}

}  // namespace belay::views
