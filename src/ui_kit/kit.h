#pragma once

// All that a view builder composes.
#include "engine/ui/layout.h"
#include "ui_kit/buttons.h"
#include "ui_kit/choices.h"
#include "ui_kit/clips.h"
#include "ui_kit/popup.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"
