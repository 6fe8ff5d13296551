/*
 * Wires the connection screens' button and checks for a connection.
 */
#include "framework/launch/connection_problems.h"

#include "framework/screens/screen_manager.h"
#include "sdk/services.h"

namespace belay::inline framework {

void ConnectionProblemsScreen::PrepareOnce() {
  continueButton->AddListener(this, [this] {
    // Hiding comes first, so that a completion which shows this screen again is not undone.
    HideScreen();
    TriggerOnComplete();
  });
}

bool NetworkChecker::IsNetworkAvailable() { return sdk::IsInternetReachable(); }

void NetworkChecker::OnFail() { ScreenManager::ShowScreen(ScreenType::ConnectionProblems); }

}  // namespace belay::inline framework
