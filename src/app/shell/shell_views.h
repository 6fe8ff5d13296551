#pragma once

// The look of what the framework shows, which lies below the UI kit and cannot use it.
namespace belay::app {

// The loading screen, the forced update and both connection screens.
void RegisterLoadingViews();
void RegisterConsentViews();
// The scene transition and the toast.
void RegisterOverlayViews();

}  // namespace belay::app
