/*
 * Builds the menu button of the win streak event and keeps it up to date. While enabled, the
 * component is called by the event's time tracker and refreshes its icon, caption, lock and alert
 * from WinStreakEventHelper. A click leads to the intro if the player can join a run, and
 * otherwise to the event's screen.
 */
#include "framework/screens/screen_manager.h"
#include "framework/time/date_time_utils.h"
#include "live_events/win_streak_event/screen_parameters.h"
#include "live_events/win_streak_event/stage_look.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "live_events/win_streak_event/win_streak_event_views.h"
#include "meta/flow/dynamic_flow_system.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;
using Helper = WinStreakEventHelper;

void OnWinStreakButtonClicked() {
  // When the flow is due it takes over the click, so no second screen is opened on top of it.
  if (meta::DynamicFlowSystem::ShouldProcessTheFlow(meta::DynamicFlowEvent::WinStreak)) return;
  if (Helper::CanParticipate()) {
    // Day comes first if both stages can be joined.
    return ShowWinStreakEventIntro(Helper::CanParticipate(EventStage::Day) ? EventStage::Day : EventStage::Night,
                                   "button");
  }
  ScreenManager::ShowScreen(InStage(ScreenType::WinStreakEventScreen, Helper::GetEventStage()),
                            WinStreakEventScreenParameters());
}

class WinStreakEventButton : public Component {
 public:
  explicit WinStreakEventButton(const MenuButton& entry)
      : _button(entry.button),
        _icon(entry.icon),
        _timerText(entry.caption),
        _lock(AddMenuLock(entry)),
        _notification(entry.alert) {}

 protected:
  void OnCreate() override {
    // A disabled event hides the button before any listener is added.
    if (!Helper::IsEnable) return GetNode().SetActive(false);
    _button->AddListener(this, OnWinStreakButtonClicked);
  }

  void OnEnable() override {
    Helper::RegisterTimeTracker(WhileEnabled(), [this](int seconds) { Refresh(seconds); });
  }

 private:
  void Refresh(int seconds) {
    // The look is worked out anew on each refresh, so a change of stage shows without rebuilding
    // the button. A night stage open to join is shown ahead of the current one.
    const StageLook look =
        LookOf(Helper::CanParticipate(EventStage::Night) ? EventStage::Night : Helper::GetEventStage());
    _icon->SetSprite(look.hero);
    _timerText->SetText(Helper::CanParticipate() ? "Start" : DateTimeUtils::GetSecondsString(seconds));
    // Hides the whole plate, as clearing the text would leave an empty one behind.
    PlateOf(*_timerText).SetActive(Helper::ShouldShowTime());
    _lock->SetActive(!Helper::IsOpen());
    _notification->SetActive(Helper::IsNotificationAvailable());
  }

  Handle<VanuButton> _button;
  Handle<Image> _icon;
  Handle<Text> _timerText;
  Handle<Node> _lock;
  Handle<Node> _notification;
};

}  // namespace

void AddWinStreakEventButton(Node& parent) {
  parent.Build("WinStreakEventButton", [](Node& root) {
    // The day hero is only a starting sprite; Refresh sets the one that fits the stage.
    const MenuButton entry = AddMenuButton(root, "WinStreakEvent", LookOf(EventStage::Day).hero, Hue::Blue);
    Animate(entry.icon.GetNode().Sized(Vec2(176)), Bob(entry.icon.GetNode(), 10));
    root.Sized(entry.button.GetNode().sizeDelta).Add<WinStreakEventButton>(entry);
  });
}

}  // namespace belay::live_events
