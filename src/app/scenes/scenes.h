/*
 * Declares the builders that fill a root node with one scene each.
 */
#pragma once

#include "engine/scene/node.h"

namespace belay::app {

void BuildInitialScene(Node& root);
void BuildMenuScene(Node& root);
void BuildGameScene(Node& root);

}  // namespace belay::app
