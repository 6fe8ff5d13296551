/*
 * Builds the menu's tournament button and keeps its visibility, trophy and alert in step with the
 * league. AddTournamentButton assembles the node and hands its parts to the component. After that,
 * the tournament events switch the node on and off, while OnEnable checks the player's level and
 * the break again whenever the node is enabled.
 */
#include "competitions/ui/tournament_button.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/league_look.h"
#include "competitions/ui/league_timer.h"
#include "competitions/ui/screen_parameters.h"
#include "framework/services/timer_helper.h"
#include "gameplay/progress/level_helper.h"
#include "meta/flow/dynamic_flow_system.h"
#include "ui_kit/kit.h"

namespace belay::competitions {

using namespace ui_kit;
using namespace views;

void TournamentButton::OnCreate() {
  button->AddListener(this, [this] { OnClick(); });
  TournamentHelper::OnTournamentStart.Subscribe(this, [this] {
    GetNode().SetActive(true);
    trophy->SetSprite(ActiveTrophySprite());
  });
  TournamentHelper::OnTournamentBreakStart.Subscribe(this, [this] { GetNode().SetActive(false); });
  trophy->SetSprite(ActiveTrophySprite());
}

// With an open level of 20, a player at level 15 keeps the button only if a tournament is already
// active. A break hides it at any level.
void TournamentButton::OnEnable() {
  const bool locked =
      gameplay::LevelHelper::GetLevelIndex() < TournamentHelper::OpenLevel() && !TournamentHelper::IsTournamentActive();
  if (locked || TournamentHelper::GetPersistedData().IsInBreak) return GetNode().SetActive(false);
  // Reached only when the button stays visible, since the return above skips the registration
  // along with the alert's refresh.
  TimerHelper::RegisterToTimer(WhileEnabled(),
                               [this] { notification->SetActive(LeagueHelper::IsNotificationAvailable()); });
}

void TournamentButton::OnClick() {
  if (meta::DynamicFlowSystem::ShouldProcessTheFlow(meta::DynamicFlowEvent::Tournament)) return;
  // An ended league also goes to its board: the intro would start a new one over the unclaimed prize.
  TournamentHelper::IsAnyTournamentActive() ? ShowLeaderboard(true, nullptr) : ShowTournamentIntro(false, nullptr);
}

void AddTournamentButton(Node& parent) {
  parent.Build("TournamentButton", [](Node& root) {
    const MenuButton entry = AddMenuButton(root, "Tournament", TrophySprite(0), Hue::Purple);
    root.Sized(entry.button.GetNode().sizeDelta);
    FollowLeague(PlateOf(entry.caption).Add<Timer>(entry.caption, LeagueCountdown(Timer::TimerType::HudLeague)));
    Animate(entry.icon.GetNode(), Beckon(entry.icon.GetNode(), 6));

    // OnCreate and OnEnable dereference these handles, so all three must be set before either
    // runs.
    auto& button = root.Add<TournamentButton>();
    button.button = entry.button;
    button.trophy = entry.icon;
    button.notification = entry.alert;
  });
}

}  // namespace belay::competitions
