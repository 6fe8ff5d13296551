/*
 * Builds the race's menu button and keeps its lock, caption and alert in step with the player's
 * level and the race state. AddLevelRaceButton lays out the nodes and hands them to the component,
 * which rereads LevelRaceHelper on enabling and again at each timer call.
 */
#include "competitions/level_race/level_race_helper.h"
#include "competitions/level_race/level_race_views.h"
#include "framework/screens/screen_manager.h"
#include "framework/services/timer_helper.h"
#include "meta/flow/dynamic_flow_system.h"
#include "ui_kit/kit.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;

class LevelRaceButton : public Component {
 public:
  explicit LevelRaceButton(const MenuButton& entry)
      : _button(entry.button),
        _caption(PlateOf(entry.caption)),
        _lock(AddMenuLock(entry)),
        _notification(entry.alert) {}

 protected:
  void OnCreate() override {
    // With the feature off the node hides itself and the button gets no listener.
    if (!LevelRaceHelper::IsEnable()) return GetNode().SetActive(false);
    _button->AddListener(this, [] {
      // The flow goes first: when it has a race step to process, the tap opens no screen from
      // here.
      if (meta::DynamicFlowSystem::ShouldProcessTheFlow(meta::DynamicFlowEvent::LevelRace)) return;
      ScreenManager::ShowScreen(LevelRaceHelper::GetScreenTypeToOpen());
    });
  }

  void OnEnable() override {
    UpdateNotification();
    TimerHelper::RegisterToTimer(WhileEnabled(), [this] { UpdateNotification(); });
  }

 private:
  void UpdateNotification() {
    _notification->SetActive(LevelRaceHelper::IsNotificationAvailable());
    // Lock and caption exclude each other. A locked button still reacts to a tap, and the intro
    // then shows its own lock panel.
    _lock->SetActive(!LevelRaceHelper::IsEntryLevelPassed());
    _caption->SetActive(LevelRaceHelper::IsEntryLevelPassed());
  }

  Handle<VanuButton> _button;
  Handle<Node> _caption;
  Handle<Node> _lock;
  Handle<Node> _notification;
};

}  // namespace

void AddLevelRaceButton(Node& parent) {
  parent.Build("LevelRaceButton", [](Node& root) {
    const MenuButton entry = AddMenuButton(root, "LevelRace", "level_race/finish", Hue::Orange);
    entry.caption.SetText("Race");
    Animate(entry.icon.GetNode(), Sway(entry.icon.GetNode()));
    root.Sized(entry.button.GetNode().sizeDelta).Add<LevelRaceButton>(entry);
  });
}

}  // namespace belay::competitions
