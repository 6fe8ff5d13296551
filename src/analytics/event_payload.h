#pragma once

#include "engine/core/parameters.h"

namespace belay::inline analytics {

// The JSON text that the backend gets for one event. The server-only keys come after the fixed ones and never replace
// one; last comes the event's own id.
std::string CreateAnalyticsEventPayload(int64_t eventOrder, std::string_view eventName, const Parameters& parameters,
                                        const Parameters& customParameters, const Parameters& anyEventParameters);

}  // namespace belay::inline analytics
