/*
 * Builds the life button and the row of hearts, with the components that keep them current. The
 * number of lives is read from LifeSystemHelper at each drawing, and the row remembers only the
 * amount it last drew. The button's label is rewritten when an inventory tracker fires. The row
 * redraws on OnLifeGain and also compares the amounts on each update, which is how it notices a
 * loss.
 */
#include "economy/lives/life_widgets.h"

#include "economy/lives/life_screen_parameters.h"
#include "economy/lives/life_system_helper.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/inventory/inventory_tracker.h"
#include "framework/screens/screen_manager.h"
#include "framework/time/date_time_utils.h"
#include "ui_kit/kit.h"

namespace belay::economy {

using namespace ui_kit;

namespace {

using Lives = LifeSystemHelper;

class LifeCountTracker : public InventoryTracker {
 public:
  explicit LifeCountTracker(Image& heart) : InventoryTracker(InventoryItemType::Life), _heartImage(heart) {}

 private:
  void OnEnable() override {
    InventoryTracker::OnEnable();
    // The base class tracks Life alone, so the unlimited time gets a tracker of its own, and both
    // end in OnTrigger.
    InventoryHelper::RegisterTracker(WhileEnabled(), InventoryItemType::UnlimitedLifeTimed,
                                     [this](int seconds) { OnTrigger(seconds); });
  }

  // Ignores the number passed in, which may be lives or seconds, and asks the helper instead.
  // Unlimited time comes before "FULL", and that before the count: 5 lives with time left show the
  // time, 5 without it show "FULL", and 3 show "3".
  void OnTrigger(int) override {
    _heartImage->SetSprite(Lives::HasUnlimitedLife() ? "items/unlimited_life_timed" : "items/life");
    _trackingText->SetText(Lives::HasUnlimitedLife()
                               ? DateTimeUtils::GetSecondsString(Lives::GetRemainingUnlimitedLifeTime())
                           : Lives::IsLifeFull() ? "FULL"
                                                 : std::to_string(Lives::GetLifeAmount()));
  }

  Handle<Image> _heartImage;
};

class LifeButton : public Component {
  void OnCreate() override {
    if (!Lives::IsLifeSystemActive()) return GetNode().SetActive(false);
    GetNode().GetInChildren<VanuButton>()->AddListener(
        this, [] { ScreenManager::ShowScreen(ScreenType::LifeScreen, LifeScreenParameters()); });
  }
};

class LifeBar : public Component {
 public:
  // From left to right.
  std::vector<Handle<Animator>> filledHeartAnimators;

 private:
  void OnEnable() override {
    Lives::OnLifeGain.Subscribe(WhileEnabled(), [this] { Draw(); });
    // Counts the present lives as drawn already, so that hearts don't pop in with a sound each
    // time the bar is enabled.
    _drawnAmount = Lives::GetLifeAmount();
    Draw();
  }

  // Losing the borrowed life raises nothing.
  void OnUpdate() override {
    if (_drawnAmount != Lives::GetLifeAmount()) Draw();
  }

  // Going from 2 drawn lives to 4, hearts 0 and 1 stay full, 2 and 3 appear and 4 stays empty.
  // Going from 4 to 3, heart 3 just turns empty, without a sound.
  void Draw() {
    const int amount = Lives::GetLifeAmount();
    for (int i = 0; i < std::ssize(filledHeartAnimators); ++i) {
      filledHeartAnimators[i]->Play(i >= amount         ? "HeartIdleEmpty"
                                    : i >= _drawnAmount ? "HeartAppear"
                                                        : "HeartIdleFull");
    }
    if (amount > _drawnAmount) AudioManager::PlayAudio(AudioType::HeartIncrease);
    // Stored last, because the loop and the sound both compare with the old amount.
    _drawnAmount = amount;
  }

  int _drawnAmount = 0;
};

// Lays the full heart over a pale gray one, so scaling the upper one to 0 leaves the hollow one in
// view.
Animator& AddHeart(Node& row) {
  constexpr Vec2 kSize(172);
  Node& place = row.AddChild("Heart").Sized(kSize);
  Image& hollow = AddImage(place, "items/life", kSize);
  hollow.saturation = 0;
  hollow.color = kWhite.WithAlpha(0.3f);
  Node& heart = AddImage(place, "items/life", kSize).GetNode();
  return place.Add<Animator>()
      .Add(Clip("HeartIdleEmpty").Scale(heart, {{0, 0}}))
      .Add(Pulse(heart, 1.06f).Named("HeartIdleFull"))
      .Add(Clip("HeartAppear").Scale(heart, {{0, 0}, {0.4f, 1, Ease::OutBack}}).Then("HeartIdleFull"));
}

}  // namespace

Node& AddLifeButton(Node& parent, Vec2 size) {
  return parent.Build("LifeButton", [size](Node& root) {
    VanuButton& button = AddBlankButton(root.Sized(size), "Lives", size);
    Text& label = AddCounter(FaceOf(button), "items/life", "", size);
    label.GetNode().Add<LifeCountTracker>(*PlateOf(label).Find("Icon")->Get<Image>());
    root.Add<LifeButton>();
  });
}

Node& AddLifeBar(Node& parent) {
  return parent.Build("LifeBar", [](Node& root) {
    Node& row = AddRow(root.Sized(kPopupInnerWidth, 180), 4);
    std::vector<Handle<Animator>> hearts;
    // Pushed in the order they are added, since LifeBar takes heart i for life i.
    for (int i = 0; i < Lives::kMaxLife; ++i) hearts.push_back(AddHeart(row));
    root.Add<LifeBar>().filledHeartAnimators = std::move(hearts);
  });
}

}  // namespace belay::economy
