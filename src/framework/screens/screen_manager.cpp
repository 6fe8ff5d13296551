/*
 * Builds, stacks and closes the screens of the current scene. ShowScreen takes a screen from the
 * pool, puts it on top of the open list, activates it and prepares it; HideScreen comes back
 * through ReportHidden, which takes it off the list but leaves it in the pool. Pool, list and
 * canvas share one SceneScreens, which is dropped when the scene is left, and Prewarm fills a new
 * pool after the next load. Init has to subscribe both steps to SceneHandler.
 */
#include "framework/screens/screen_manager.h"

#include <list>
#include <map>

#include "analytics/analytics_manager.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/view_list.h"
#include "framework/diagnostics/fps_counter.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_catalogue.h"

namespace belay::inline framework {
namespace {

constexpr int kBaseSorting = 10;
constexpr int kSortingOffset = 10;

struct PooledScreen {
  Handle<BaseScreen> screen;
  bool preparedOnce = false;
};

// One entry lasts from opening to closing. Its ID is sent with both popup_open and popup_close,
// which ties the two events together.
struct OpenScreen {
  OpenScreen(ScreenType type, BaseScreen& screen) : Type(type), screen(screen) {}

  ScreenType Type;
  Handle<BaseScreen> screen;
  std::string ID = NewGuid();
  FpsCounter fps;
  int order = 0;
  // A screen counts as open only once it has been prepared.
  bool counted = false;
};

struct SceneScreens {
  Handle<Node> root;
  std::map<ScreenType, PooledScreen> pool;
  // Bottom to top.
  std::list<OpenScreen> open;
};

SceneScreens& State() {
  static SceneScreens screens;
  return screens;
}

// Kept apart from SceneScreens, so the deciders outlast the scene change that clears it.
auto& PrewarmDeciders() {
  static std::map<ScreenType, ScreenManager::PrewarmDecider> deciders;
  return deciders;
}

// Templates are registered and looked up under this same path, so both sides must go through here.
std::string TemplatePath(ScreenType type) { return "Screens/" + EnumName(type); }

auto FindOpen(ScreenType type) { return std::ranges::find(State().open, type, &OpenScreen::Type); }

// Builds the screen, inactive, on first need. Null when its template is missing or has no screen on it.
BaseScreen* PooledInstance(ScreenType type) {
  SceneScreens& state = State();
  // A null handle comes from a new entry or from a build that failed, so a failed build is tried
  // again on the next call.
  if (state.pool[type].screen) return state.pool[type].screen.Get();
  if (!state.root) state.root = Scenes::Root().AddCanvas("ScreenCanvas", SortingLayer::Screens);

  const Node* node = Templates::Instantiate(TemplatePath(type), *state.root, false);
  if (node && !node->Get<BaseScreen>()) Log::Error("[screens] {} has no screen on its root", TemplatePath(type));
  // Replacing the whole entry also resets preparedOnce, so a newly built screen gets its
  // PrepareOnce.
  state.pool[type] = {node ? node->Get<BaseScreen>() : nullptr};
  return state.pool[type].screen.Get();
}

// The main canvas, and all else of the scene beneath the screens, goes undrawn once a full-screen screen has faded in
// over it; switched off at once, it would leave that screen fading in over nothing.
void RefreshMainCanvas() {
  // Relies on the order of SceneType, in which None and Initial come before Menu.
  if (SceneHandler::GetCurrentScene() < SceneType::Menu) return;
  if (!Scenes::FindByTag(kMainCanvasTag)) return Log::Error("Main Canvas couldn't be found. ");
  std::vector<Handle<Node>> covers;
  // Collected anew from the whole list, so when one of two full-screen screens closes, the other
  // still covers the canvas.
  for (const OpenScreen& open : State().open) {
    if (ScreenCatalogue::IsFullScreen(open.Type) && open.screen) covers.emplace_back(&open.screen->GetNode());
  }
  SetDisplayCovers(std::move(covers));
}

OpenScreen& PutOnTop(ScreenType type, BaseScreen& screen) {
  auto& open = State().open;
  // The order builds on the top screen, not on the count: the first gets 10 + 10 = 20, the next
  // 30. If the one at 20 then closes, the next still gets 40, above the one at 30.
  const int order = (open.empty() ? kBaseSorting : open.back().order) + kSortingOffset;
  if (const auto existing = FindOpen(type); existing != open.end()) {
    Log::Error("{} Screen is already open!", type);
    // Splicing moves the entry itself, so a screen shown again while open keeps its ID, frame rate
    // data and counted flag.
    open.splice(open.end(), open, existing);
  } else {
    open.emplace_back(type, screen);
  }

  open.back().order = screen.BaseSortingOrder = order;
  screen.GetNode().SortedAt(SortingLayer::Screens, order);
  for (ScreenSortingFixer* fixer : screen.GetNode().GetAllInChildren<ScreenSortingFixer>()) {
    // An offset of 5 in a screen at 30 gives 35. From 10 upwards it would reach the order of a
    // screen opened on top.
    fixer->GetNode().SortedAt(SortingLayer::Screens, order + fixer->SortingOffset);
  }
  return open.back();
}

Parameters PopupParameters(ScreenType type) {
  return {{"popup_name", EnumName(type)}, {"popup_scene", EnumName(SceneHandler::GetCurrentScene())}};
}

void SendPopupClose(const OpenScreen& open, const std::string& source) {
  Parameters parameters = PopupParameters(open.Type);
  const FpsData fps = open.fps.Data();
  parameters.SetAll({{"average_fps", fps.AverageFps},
                     {"minimum_fps", fps.MinimumFps},
                     {"popup_id", open.ID},
                     {"close_type", source}});
  AnalyticsManager::SendEvent("popup_close", parameters);
}

void Prewarm(SceneType scene) {
  if (scene == SceneType::None) return;
  for (ScreenType type : ScreenCatalogue::PrewarmedIn(scene)) PooledInstance(type);
  // A decider can add to the catalogue's choice but not take from it. A screen named by both is
  // built once, as the second call finds it in the pool.
  for (const auto& [type, decider] : PrewarmDeciders()) {
    if (decider(type, scene)) PooledInstance(type);
  }
}

// Screens still open get a popup_close with an empty close_type, but neither HideScreen nor
// OnScreenClosed is called for them. Once the list is cleared, a late HideScreen from one of them
// finds no entry and is ignored.
void ForgetScene(SceneType) {
  for (const OpenScreen& open : State().open) SendPopupClose(open, "");
  State() = {};
  SetDisplayCovers({});
}

}  // namespace

void RegisterScreen(ScreenType type, Node::Builder builder) {
  Templates::Register(TemplatePath(type), [builder = std::move(builder)](Node& root) { builder(root.Stretched()); });
}

void ScreenManager::Init() {
  SceneHandler::OnSceneLoad.Subscribe(kForever, Prewarm);
  SceneHandler::OnSceneUnload.Subscribe(kForever, ForgetScene);
}

void ScreenManager::ShowScreen(ScreenType type, const BaseScreenParameters& parameters, const std::string& custom,
                               const std::string& source) {
  if (SceneHandler::IsSceneLoadInProgress()) return;
  BaseScreen* screen = PooledInstance(type);
  if (!screen) return parameters.OnNotShown();

  Parameters event = PopupParameters(type);
  // PutOnTop, called for the ID, also enters the screen in the open list, so this has to precede
  // RefreshMainCanvas, which reads that list.
  event.SetAll({{"custom", custom}, {"source", source}, {"popup_id", PutOnTop(type, *screen).ID}});
  if (ScreenCatalogue::IsFullScreen(type)) RefreshMainCanvas();
  screen->GetNode().SetActive(true);
  AnalyticsManager::SendEvent("popup_open", event);

  try {
    // The flag is set before PrepareOnce runs. Should that throw, the pool entry is erased below,
    // so the rebuilt screen gets the call again.
    if (!std::exchange(State().pool[type].preparedOnce, true)) screen->PrepareOnce();
    screen->Prepare(parameters);
  } catch (const std::exception& exception) {
    // Left open, a half-prepared screen would trap the player behind it; kept, it would come back half wired.
    Log::Exception(exception);
    // The qualified call passes over the screen's own override, which may count on the preparation
    // that has just failed. It still reaches ReportHidden, so the entry leaves the list and the
    // close event is raised.
    screen->BaseScreen::HideScreen();
    screen->GetNode().Destroy();
    State().pool.erase(type);
    // Runs after the failed screen has left both list and pool, so a completion that shows the
    // same screen gets a new one.
    parameters.OnNotShown();
  }

  // Preparing may have hidden it again, or begun a scene load.
  const auto open = FindOpen(type);
  if (open == State().open.end()) return;
  open->counted = true;
  OnScreenOpened.Raise(type);
}

void ScreenManager::ShowScreen(ScreenType type, Action onComplete, const std::string& custom,
                               const std::string& source) {
  // The record is a temporary that dies when this call returns, so a screen has to copy the
  // completion during Prepare, as OnCompleteScreen does.
  ShowScreen(type, OnCompleteScreenParameters(std::move(onComplete)), custom, source);
}

void ScreenManager::ReportHidden(const BaseScreen& screen, const std::string& source) {
  auto& open = State().open;
  // Matched by instance. A screen that is not on the list, such as one hidden twice, sends and
  // raises nothing.
  const auto entry = std::ranges::find_if(open, [&](const OpenScreen& each) { return each.screen.Get() == &screen; });
  if (entry == open.end()) return;

  // Copied out because the erase below destroys the entry. The canvas is refreshed after the
  // erase, so that the closed screen no longer counts as a cover.
  const ScreenType type = entry->Type;
  SendPopupClose(*entry, source);
  open.erase(entry);
  if (ScreenCatalogue::IsFullScreen(type)) RefreshMainCanvas();
  OnScreenClosed.Raise(type);
}

// Leaves out a screen that is still being prepared for the first time, which OpenScreens does
// list.
int ScreenManager::GetActiveScreenCount() {
  return static_cast<int>(std::ranges::count_if(State().open, &OpenScreen::counted));
}

std::vector<ScreenType> ScreenManager::OpenScreens() {
  std::vector<ScreenType> types;
  for (const OpenScreen& open : State().open) types.push_back(open.Type);
  return types;
}

void ScreenManager::AddPrewarmDecider(ScreenType type, PrewarmDecider decider) {
  // The first decider for a type stays; a second one is logged and dropped.
  if (!PrewarmDeciders().emplace(type, std::move(decider)).second)
    Log::Error("[screens] {} has a decider already", type);
}

}  // namespace belay::inline framework
