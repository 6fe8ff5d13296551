#pragma once

#include "engine/net/http.h"

namespace belay::sdk {

// Answers a request to the game's backend inside the process, for when no address is set.
// location.json in the data folder, when present, is its answer to the country lookup.
void AnswerAsBackend(const HttpRequest& request, HttpCompletion completion);

}  // namespace belay::sdk
