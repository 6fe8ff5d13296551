/*
 * Builds the loading screen, the connection pop-up and the forced update pop-up, and hands their
 * widgets to the components that run them. RegisterLoadingViews stores the builders: the loading
 * and update screens under template keys, and the connection pop-up under two screen types that
 * differ only in wording.
 */
#include "app/shell/shell_views.h"
#include "economy/ads/ad_manager_adapter.h"
#include "engine/scene/templates.h"
#include "framework/launch/connection_problems.h"
#include "framework/launch/loading_scene_controller.h"
#include "framework/screens/screen_manager.h"
#include "framework/version/force_update.h"
#include "ui_kit/kit.h"

namespace belay::app {
namespace {

using namespace ui_kit;

// The banner may come while the bar fills, before the tunables that say whether it may are known.
class AboveBanner : public Component {
  // Read anew on every late update, so the node follows the banner whenever its offset changes.
  void OnLateUpdate() override { GetNode().offset.y = economy::AdManagerAdapter::GetBannerAdOffset(); }
};

void BuildLoadingScreen(Node& root) {
  auto& controller = root.Stretched().Add<LoadingSceneController>();

  Node& screen = AddSafeArea(root);
  controller.splashScreen = screen;
  // Only this wrapper moves, and the bar and its label ride along as children with fixed offsets.
  // With a banner offset of 150, the bar's 120 comes to 270 above the foot.
  Node& aboveBanner = screen.AddChild("AboveBanner").Stretched().Add<AboveBanner>().GetNode();
  controller.progressSlider = AddProgressBar(aboveBanner, {860, 84}, Hue::Yellow);
  controller.progressSlider->GetNode().At(kBottom, 0, 120);
  AddText(aboveBanner, "Loading...", Outlined(66)).GetNode().At(kBottom, 0, 225);

  // The studio's mark, in the open sky: the foot of the screen is where the banner comes.
  Node& mark = AddSafeArea(root);
  // The mark has a safe area of its own, outside splashScreen and the moving wrapper, so the
  // controller can handle it apart from the bar and the banner does not shift it.
  controller.splashCanvasGroup = mark;
  controller.splashLogo = AddText(mark, "VANU", Outlined(64)).GetNode().At(kTop, 0, -110);
}

// Both connection cases share this layout. The popup cannot be closed, so the one button, whatever
// its text, is the way on that it offers.
void BuildConnectionScreen(Node& root, std::string message, std::string buttonText) {
  auto& screen = root.Add<ConnectionProblemsScreen>();
  const Popup popup = AddPopup(root, {.title = "No Connection", .closable = false});
  AddHero(popup.content, "icons/no_wifi", 420);
  AddText(popup.content, std::move(message), Paragraph(), {kPopupInnerWidth, 170});
  screen.continueButton = AddButton(popup.content, "Continue", {.text = std::move(buttonText)});
}

void BuildForceUpdateScreen(Node& root) {
  // Registered as a template and not through RegisterScreen, so it sets its own stretch and
  // sorting layer, which the connection screen above does not do.
  auto& screen = root.Stretched().SortedAt(SortingLayer::Screens).Add<ForceUpdateScreen>();
  const Popup popup = AddPopup(root, {.title = "Time to Update!", .closable = false});
  AddHero(popup.content, "icons/download", 420);
  AddText(popup.content, "A new version of Belay is out. Update to keep climbing. Your progress is safe.", Paragraph(),
          {kPopupInnerWidth, 250});
  screen.updateButton = AddButton(popup.content, "Update", {.text = "Update"});
}

}  // namespace

void RegisterLoadingViews() {
  Templates::Register(LoadingSceneController::kTemplate, BuildLoadingScreen);
  Templates::Register(ForceUpdateScreen::kTemplate, BuildForceUpdateScreen);
  // A screen builder takes only the root, so a small lambda supplies the two texts for each case.
  RegisterScreen(ScreenType::ConnectionProblemsScreenInitial, [](Node& root) {
    BuildConnectionScreen(root, "We can't reach base camp. Check your connection and try again.", "Try again");
  });
  RegisterScreen(ScreenType::ConnectionProblems, [](Node& root) {
    BuildConnectionScreen(root, "You need a connection to start a climb. Check it, then press Play.", "OK");
  });
}

}  // namespace belay::app
