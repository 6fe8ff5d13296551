#pragma once

#include "engine/core/enum.h"

namespace belay::inline analytics {

BELAY_ENUM(AnalyticsFTUEType);

}  // namespace belay::inline analytics
