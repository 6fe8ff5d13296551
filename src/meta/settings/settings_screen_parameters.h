/*
 * Carries the place the settings screen was opened from, so that callers can open it without
 * including the screen itself.
 */
#pragma once

#include "framework/screens/base_screen.h"

namespace belay::meta {

BELAY_ENUM(SettingsScreenOpenSource, Menu, Gameplay);

struct SettingsScreenParameters : BaseScreenParameters {
  explicit SettingsScreenParameters(SettingsScreenOpenSource source) : source(source) {}
  SettingsScreenOpenSource source;
};

void ShowSettingsScreen(SettingsScreenOpenSource source);

}  // namespace belay::meta
