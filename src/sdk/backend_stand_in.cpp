/*
 * Plays the game's backend inside the process. AnswerAsBackend chooses the delay, and Answer then
 * builds the response from reachability, service health and the end of the address.
 */
#include "engine/core/routine.h"
#include "sdk/backend.h"
#include "sdk/services.h"

namespace belay::sdk {
namespace {

constexpr const char* kLocation =
    R"({"country":"United States","country_code":"US","show_consent_banner":false,"show_do_not_sell":true})";

HttpResponse Answer(const HttpRequest& request) {
  if (!IsInternetReachable()) return {.error = "Could not resolve host"};
  // Both early returns come before the journal, so a request refused here leaves no entry.
  if (GetHealth(Service::backend) != ServiceHealth::ok) return {.status = 503, .body = "Service unavailable"};

  const bool recorded = Journal(Service::backend, request.url, {{"body", request.body}});
  if (request.url.ends_with("/location")) return {200, ReadStandInFile("location.json").value_or(kLocation)};
  // An event that the backend could not keep, it has not taken.
  if (request.url.ends_with("/event"))
    return recorded ? HttpResponse{200, "{}"} : HttpResponse{503, "Could not keep it"};
  return {404, "Not found"};
}

}  // namespace

void AnswerAsBackend(const HttpRequest& request, HttpCompletion completion) {
  const bool silent = GetHealth(Service::backend) == ServiceHealth::silent;
  // Silence is settled at the call, but Answer runs after the delay and so sees the health and
  // reachability of that later moment.
  const auto deliver = [=] { completion(silent ? HttpResponse{.error = "Timeout was reached"} : Answer(request)); };
  CallAfter(kForever, silent ? request.timeoutSeconds : 0, deliver, TimeBase::Real);
}

}  // namespace belay::sdk
