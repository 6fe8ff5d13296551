/*
 * Adds the seasonal event's menu button, with a countdown, an alert mark and a progress bar that
 * moves when collected points land on it. AddSeasonalEventButton builds the nodes and clips and
 * hands them to the component. When OnProgress fires, the component stores the new rate and plays
 * the Collect clip, and the clip calls back at its end to move the bar. A timer keeps the alert
 * and the button's visibility up to date.
 */
#include <fmt/format.h>

#include "framework/audio/audio_manager.h"
#include "framework/screens/screen_manager.h"
#include "framework/services/timer_helper.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"
#include "live_events/seasonal_event/seasonal_event_screen.h"
#include "live_events/seasonal_event/seasonal_event_views.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;
using Helper = SeasonalEventHelper;

constexpr float kSliderDuration = 0.5f;

class SeasonalEventButton final : public Component {
 public:
  Handle<VanuButton> vanuButton;
  Handle<Node> notification;
  Handle<Animator> collectAnimation;
  Handle<Animator> buttonFeedBack;
  Handle<Text> collectText;
  Handle<Slider> slider;

  // Called by the Collect clip as the points land. It reads the rate stored last, so if more
  // progress arrives during the clip, the bar goes straight to the newer value.
  void PlayCollectSound() {
    buttonFeedBack->Play("Punch");
    slider->TweenTo(_progressRate, kSliderDuration);
    AudioManager::PlayAudio(AudioType::x2Sticker);
  }

 private:
  void OnCreate() override {
    // Returns before anything is wired, so a button that cannot open has no click listener.
    if (!CanOpen()) return GetNode().SetActive(false);
    slider->SetValue(Helper::GetDelayedProgressRatio());
    // Also heard while a screen has switched the menu off.
    Helper::onEventPurchase.Subscribe(this, [this] { GetNode().SetActive(false); });
    vanuButton->AddListener(this, [] {
      // Asked again on the click, because the event may have ended since the last timer update.
      if (CanOpen()) ScreenManager::ShowScreen(Helper::GetActiveEventScreenType(), SeasonalEventScreenParameters());
    });
  }

  void OnEnable() override {
    TimerHelper::RegisterToTimer(WhileEnabled(), [this] { UpdateNotification(); });
    Helper::OnProgress.Subscribe(WhileEnabled(),
                                 [this](int amount, float rate) { PlayProgressAnimation(amount, rate); });
  }

  // An active event is not enough: it also needs a screen to show.
  static bool CanOpen() { return Helper::IsEventActive() && Helper::GetActiveEventScreenType() != ScreenType::None; }

  void UpdateNotification() {
    notification->SetActive(Helper::IsNotificationAvailable());
    GetNode().SetActive(CanOpen());
  }

  void PlayProgressAnimation(int collectAmount, float progressRate) {
    // A gain of 0 plays nothing and leaves the stored rate as it was.
    if (collectAmount == 0) return;
    AudioManager::PlayAudio(AudioType::RewardBoostersHitToButton);
    collectAnimation->Play("Collect");
    collectText->SetText(fmt::format("+{}", collectAmount));
    // Written after the clip has started, but not read until the clip's callback at 1.1 seconds.
    _progressRate = progressRate;
  }

  float _progressRate = 0;
};

}  // namespace

void AddSeasonalEventButton(Node& parent) {
  const bool isCombo = Helper::GetActiveEventType() == SeasonalEventGamePlayType::Combo;
  const MenuButton entry =
      AddMenuButton(parent, "SeasonalEvent", Helper::GetCollectibleSprite(), isCombo ? Hue::Purple : Hue::Green);
  Node& root = entry.button.GetNode();
  Node& icon = entry.icon.GetNode().Sized(Vec2(132)).At(0, 34);
  Animate(icon, Beckon(icon, 4));
  PlateOf(entry.caption).Add<views::Timer>(entry.caption, SeasonalCountdown());

  auto& button = root.Add<SeasonalEventButton>();
  button.vanuButton = entry.button;
  button.notification = entry.alert;
  button.slider = AddProgressBar(FaceOf(entry.button), {168, 36}, Hue::Yellow);
  button.slider->GetNode().At(0, -50);
  button.buttonFeedBack = root.Add<Animator>().Add(Punch(root));

  // The points appear beside the button, towards the middle of the map, and drop into it.
  button.collectText = AddItem(root, Helper::GetCollectibleSprite(), "", 200);
  Node& gain = PlateOf(*button.collectText);
  // Invisible until the clip sets alpha to 1 at its start; the clip also takes it back to 0 at
  // 1.15 seconds.
  gain.alpha = 0;
  // The gain pops up within 0.3 seconds, holds its place until 0.75 and then slides in, shrinking
  // to half size. Movement and shrinking both end at 1.1, the moment of the callback, so the
  // button's punch and sound coincide with the landing.
  button.collectAnimation =
      gain.Add<Animator>().Add(Clip("Collect")
                                   .Alpha(gain, {{0, 1}, {1.1f, 1}, {1.15f, 0}})
                                   .Scale(gain, {{0, 0}, {0.3f, 1, Ease::OutBack}, {0.8f, 1}, {1.1f, 0.5f}})
                                   .MoveX(gain, {{0, -230}, {0.75f, -230}, {1.1f, 0, Ease::InBack}})
                                   .At(1.1f, [&button] { button.PlayCollectSound(); }));
}

}  // namespace belay::live_events
