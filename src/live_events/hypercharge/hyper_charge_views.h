/*
 * Registers the Hypercharge screens and warning, and dresses nodes with its visuals.
 */
#pragma once

#include "engine/scene/node.h"

namespace belay::live_events {

void RegisterHyperChargeViews();

void AddHyperChargeButton(Node& parent);
void AddHyperChargeEffects(Node& playButton);

}  // namespace belay::live_events
