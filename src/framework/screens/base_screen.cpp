/*
 * Keeps a screen's active flag in step with showing and hiding, and reports each hide to the
 * manager.
 */
#include "framework/screens/base_screen.h"

#include "framework/screens/screen_manager.h"

namespace belay::inline framework {

void BaseScreen::Prepare(const BaseScreenParameters&) { isScreenActive = true; }

void BaseScreen::HideScreen(const std::string& source) {
  GetNode().SetActive(false);
  isScreenActive = false;
  // Reported last, so handlers of the manager's close event find the screen already inactive.
  ScreenManager::ReportHidden(*this, source);
}

void OnCompleteScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  OnComplete = ParametersAs<OnCompleteScreenParameters>(parameters).onComplete;
}

}  // namespace belay::inline framework
