#pragma once

// The tables that name every feature, beside the start-up registry.
namespace belay::app {

// Scenes, screens and the other templates.
void RegisterViews();
// What the lower layers ask of the features.
void FillHooks();

}  // namespace belay::app
