/*
 * Builds the nodes of the league board page and fills in the handles that its screen component
 * works with. The page body is split by height: a summit scene on top, a footer for the buttons
 * below, and between them a window that takes whatever is left for the rows. The title panel goes
 * in the header and starts its sparkles through the screen, once its own entrance is under way.
 */
#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/board/league_leaderboard_screen.h"
#include "competitions/ui/board/league_name_panel.h"
#include "competitions/ui/league_look.h"
#include "competitions/ui/league_timer.h"
#include "ui_kit/kit.h"
#include "views/banner_safe_area.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;
using namespace views;

constexpr float kSummitHeight = 500;
constexpr float kFooterHeight = 290;
// As far from the sides as the header's round buttons, at any width.
constexpr float kRowsInset = 24;

// The trophy among the peaks, between two climbers who want it, and the league's time left at their feet, clear of
// the rows that scroll below.
void AddSummit(Node& parent) {
  Node& summit = parent.AddChild("Summit").Docked(kTop).Sized(0, kSummitHeight).FullWidth();
  // The mountains are 1800 high in a band of 500, so the rest has to be cut off.
  summit.clipsChildren = true;
  Image& sky = AddImage(summit, "scenery/sky");
  sky.preserveAspect = false;
  sky.GetNode().Stretched();
  AddImage(summit, "scenery/mountains", {2016, 1800}).GetNode().Docked(kTop, 0, -20);
  // Red stands on the left and yellow on the right. Their bobs get different timings, 1.3 and 1.6,
  // so that the two don't move in step.
  for (const auto& [hue, x] : {std::pair(Hue::Red, -330.0f), {Hue::Yellow, 330.0f}}) {
    Node& climber = AddImage(summit, InHue("board/climber_cheer", hue), {256, 320}).GetNode().At(kBottom, x, 120);
    Animate(climber, Bob(climber, 16, x < 0 ? 1.3f : 1.6f));
  }
  Node& trophy = AddHero(summit, TrophySprite(0), 360).GetNode();
  // The component is given the function itself rather than its result, so it can ask for the
  // league index later than this build.
  trophy.Add<TrophyAnimation>(TournamentHelper::GetNormalizedLeagueIndex);
  trophy.Parent()->At(0, 50);
  FollowLeague(AddTimer(summit, LeagueCountdown(Timer::TimerType::Leaderboard))).GetNode().At(kBottom, 0, 62);
}

// The trophy league's board names its tier; a tournament's, itself. The sparkles go off once the page has come in.
void AddNamePanel(LeagueLeaderboradScreen& screen, Node& header, TournamentType type) {
  Node& root = header.AddChild("NamePanel").At(0, 12);
  auto& panel = root.Add<LeagueNamePanel>();
  // The panel picks a title by the value of the player's league type, so the tiers must go in by
  // enum order. A lone title is shown whatever the league.
  if (type == TournamentType::Tournament3) {
    for (const LeagueType tier : EnumValues<LeagueType>()) {
      panel.leagueTitles.emplace_back(AddLeagueTitle(root, LeagueTitle(LeagueIndexOf(tier))));
    }
  } else {
    panel.leagueTitles.emplace_back(AddLeagueTitle(root, LeagueTitle(static_cast<int>(type))));
  }
  screen.namePanel = panel;
  Animate(root, PopIn(root, 0.35f).At(0.3f, [&screen] { screen.StartParticles(); }));
}

}  // namespace

void BuildLeagueLeaderboardScreen(Node& root, TournamentType type) {
  auto& screen = root.Add<LeagueLeaderboradScreen>();
  const Page page = AddPage(root, "", HueOf(type));
  AddNamePanel(screen, page.header, type);
  screen.backButton = page.close;
  Node& body = views::AddBannerSafeArea(page.body);
  AddSummit(body);

  // Insets equal to the summit's and the footer's heights keep the rows clear of both.
  Node& window = body.AddChild("Window").Stretched({.top = kSummitHeight, .bottom = kFooterHeight});
  // Plain white here, as Prepare gives it the hue of the board at each opening.
  screen.background = AddFill(window, kWhite);
  Node& column = window.AddChild("Column").Stretched({.left = kRowsInset, .right = kRowsInset});
  screen.board = AddLeagueBoard(column, 20);
  // Added after the column, so that these two lines lie over the rows as they scroll past the
  // window's edges.
  for (const Vec2 edge : {kTop, kBottom}) AddFill(window, kInk).GetNode().At(edge, 0, 0).Sized(0, 10).FullWidth();

  screen.infoButton = AddRoundButton(page.header, "Info", "icons/info", Hue::Blue);
  screen.infoButton->GetNode().At(kLeft, 110, 10);

  screen.continueButton = AddButton(body, "Continue", {.text = "Continue"});
  screen.claimButton = AddButton(body, "Claim", {.text = "Claim"});
  // Both buttons take the same spot, 145 above the bottom and so halfway up the footer, because
  // Prepare shows just one of them.
  for (Node* button : {&screen.continueButton->GetNode(), &screen.claimButton->GetNode()}) {
    button->At(kBottom, 0, kFooterHeight / 2);
  }
  Animate(screen.claimButton->GetNode(), Pulse(screen.claimButton->GetNode()));
}

}  // namespace belay::competitions
