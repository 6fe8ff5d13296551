#include "visit.h"

#include <fmt/format.h>

#include <set>

#include "driver/board.h"
#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/strings.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view_list.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/screen_manager.h"
#include "framework/version/version_helper.h"

namespace belay::gallery {
namespace {

using namespace driver;

std::pair<std::string, std::string> SplitFirstWord(std::string_view line) {
  const size_t space = std::min(line.find(' '), line.size());
  return {std::string(line.substr(0, space)), std::string(Trim(line.substr(space)))};
}

void AddLine(Visit& visit, std::string_view line) {
  const auto [word, rest] = SplitFirstWord(line);
  Options& options = visit.options;
  if (word == "--level") {
    // With no build number on record, the level would mark an old save.
    options.preferences.push_back(fmt::format("VanuVersion={}", VersionHelper::Version()));
    options.preferences.push_back("MainLevelIndex=" + rest);
  } else if (word == "--pref") {
    options.preferences.push_back(rest);
  } else if (word == "--set") {
    options.tunables.push_back(rest);
  } else if (word == "--days") {
    options.clock += std::stoll(rest) * 24 * 3600;
  } else {
    visit.commands.emplace_back(line);
  }
}

std::string TopScreen() {
  const std::vector<std::string> open = OpenScreenNames();
  return open.empty() ? "" : open.back();
}

// The top of the ad banner, in the display's pixels; 0 with none on show.
float BannerTop(const std::vector<NodeView>& views) {
  const Node* banner = Scenes::PersistentRoot().Find("BannerAd");
  float top = 0;
  for (const NodeView& view : views) {
    if (banner && view.node->IsUnder(*banner)) top = std::max(top, view.toScreen.Bounds(view.rect).max.y);
  }
  return top;
}

// What lies beyond the display or under the ad banner: buttons within reach, which the banner may not hide even in
// part, and the board's rope ends and slots. A list may scroll its rows behind the banner or its edges, and a button
// that fills the screen, or a strip of it from edge to edge, takes a tap anywhere.
std::vector<std::string> MisplacedThings() {
  std::vector<NodeView> views;
  CollectViews(views);
  const float bannerTop = BannerTop(views);
  const Rect display{Vec2(-1), Display::Size() + 1.0f};
  std::vector<std::string> faults;
  for (const SeenButton& button : ReachableButtons()) {
    if (button.node->GetInParents<ScrollView>()) continue;
    const auto view = std::ranges::find(views, &*button.node, &NodeView::node);
    const Rect bounds = view->toScreen.Bounds(view->rect);
    const Rect area = bounds.Intersection(view->clip);
    if (area.Size().y > Display::Size().y / 2 || area.Size().x >= Display::Size().x - 1) continue;
    if (area.min.y < bannerTop) faults.push_back(fmt::format("the ad banner covers {}", button.name));
    if (bounds.Intersection(display) != bounds)
      faults.push_back(fmt::format("{} reaches beyond the edge", button.name));
  }
  const Vec2 lowestPoint = ToDriverPoint({0, bannerTop});
  const Rect column{ToDriverPoint({0, Display::Size().y}), ToDriverPoint({Display::Size().x, 0})};
  for (const auto& [name, point] : BoardPlaces()) {
    if (!column.Contains(point)) faults.push_back(fmt::format("{} lies beyond the edge", name));
    if (point.y > lowestPoint.y) faults.push_back(fmt::format("the ad banner covers {}", name));
  }
  return faults;
}

// Holds the player back at each new screen until it has settled, and takes its picture.
class Photographer {
 public:
  Photographer(Driver& game, std::filesystem::path folder) : _game(game), _folder(std::move(folder)) {}

  void Shoot(const std::string& name) {
    _game.Run("shot " + (_folder / (name + ".png")).string());
    for (const std::string& fault : MisplacedThings()) _faults.push_back(fmt::format("{} on {}", fault, name));
  }

  // What the pictures showed amiss.
  const std::vector<std::string>& Faults() const { return _faults; }

  void Look() {
    const std::string screen = TopScreen();
    if (_isWaiting || screen.empty() || IsSceneChanging()) return;
    // The first visit to reach a screen has its picture; the others wait as long, so that runs repeat.
    if (!_seen.insert(screen).second) return;
    const bool isNew = !std::filesystem::exists(_folder / (screen + ".png"));
    _isWaiting = true;
    // The early picture is for a screen that leaves by itself.
    for (const float seconds : {0.8f, 2.4f}) {
      _game.Wait(seconds);
      if (TopScreen() != screen) break;
      if (isNew) Shoot(screen);
    }
    _isWaiting = false;
  }

 private:
  Driver& _game;
  std::filesystem::path _folder;
  std::set<std::string> _seen;
  std::vector<std::string> _faults;
  bool _isWaiting = false;
};

void Reach(Driver& game, const std::string& name) {
  PressOnUntil(game, name, [&] { return IsScreenOpen(name) || CanTap(name); });
}

void RunOutOfTime(Driver& game) {
  constexpr float kLongestLevelSeconds = 600;
  EnterLevel(game);
  game.TapAt(EndPoint(0));
  game.Until(
      "the time to run out", [] { return !TopScreen().empty(); }, kLongestLevelSeconds);
}

// The active node of that name: a list's recycled rows keep their old names while they wait unseen.
Node* FindInSight(std::string_view name) {
  Node* found = nullptr;
  Scenes::Root().ForEach([&](Node& node) {
    if (!found && node.name == name && node.IsActiveInHierarchy()) found = &node;
  });
  return found;
}

// Drags the list that holds the row until the row is in its middle, as a player would: past the point where a press
// becomes a drag, then to the row, holding still before letting go so that nothing glides.
void Centre(Driver& game, const std::string& name) {
  constexpr int kMostDrags = 6;
  constexpr float kCloseEnough = 2;
  for (int drag = 0; drag < kMostDrags; ++drag) {
    const Node* row = FindInSight(name);
    const ScrollView* list = row ? row->GetInParents<ScrollView>() : nullptr;
    if (!list) throw std::runtime_error("no row in sight in a list: " + name);
    const Rect window = list->GetNode().LocalToScreen().Bounds(list->GetNode().LocalRect());
    // In the display's pixels, up; the driver's point downwards.
    const float distance = row->LocalToScreen().Bounds(row->LocalRect()).Center().y - window.Center().y;
    if (std::abs(distance) < kCloseEnough) return;
    const Vec2 start = ToDriverPoint(window.Center());
    game.Down(start);
    game.Move(start - Vec2(0, std::copysign(window.Size().y / 8, distance)));
    game.Move(start + Vec2(0, distance));
    game.Wait(0.4f);
    game.Up();
    game.Wait(0.4f);
  }
  throw std::runtime_error("cannot bring to the middle: " + name);
}

// For a screen that play never opens: shown as the game would show it, over whatever is open.
void Open(Driver& game, const std::string& name) {
  const std::optional<ScreenType> type = ParseEnum<ScreenType>(name);
  if (!type) throw std::runtime_error("no such screen: " + name);
  ScreenManager::ShowScreen(*type);
  game.UntilScreen(name);
}

}  // namespace

std::vector<Visit> ParseVisits(std::string_view text) {
  std::vector<Visit> visits;
  for (std::string_view line : Split(text, '\n')) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      visits.emplace_back().name = line.substr(1, line.size() - 2);
    } else if (!visits.empty()) {
      for (const std::string_view part : Split(line, ';')) AddLine(visits.back(), Trim(part));
    }
  }
  return visits;
}

void PlayVisit(const Visit& visit, const std::filesystem::path& folder) {
  Driver game(visit.options);
  Photographer photographer(game, folder);
  game.afterStep = [&] { photographer.Look(); };
  for (const std::string& command : visit.commands) {
    const auto [word, rest] = SplitFirstWord(command);
    if (word == "shot") {
      photographer.Shoot(visit.name + "-" + rest);
    } else if (word == "reach") {
      Reach(game, rest);
    } else if (word == "centre") {
      Centre(game, rest);
    } else if (word == "open") {
      Open(game, rest);
    } else if (word == "lose") {
      RunOutOfTime(game);
    } else {
      game.Run(command);
    }
  }
  if (!photographer.Faults().empty()) throw std::runtime_error(Join(photographer.Faults(), "; "));
}

}  // namespace belay::gallery
