#pragma once

#include <optional>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/parameters.h"

// Each outside service has one header in this folder, which is its interface, and one stand-in that implements it.
// This is what the stand-ins share.
namespace belay::sdk {

BELAY_ENUM(Service, backend, network, ads, bidding, store, consent, attribution, analytics, remote_config, review,
           crash_reports, notifications);
BELAY_ENUM(ServiceHealth, ok, fail, silent);

void SetHealth(Service service, ServiceHealth health);
ServiceHealth GetHealth(Service service);

// A moment later, with whether the service is well by then. A silent service never answers.
void AnswerLater(Service service, std::function<void(bool ok)> answer, float seconds = 0.05f);

// Appends a call that the service received to logs/<service>.jsonl in the data folder. A full log replaces the one
// before it, <service>.1.jsonl. False when the call could not be recorded: the trouble is logged once, and each call
// tries again.
bool Journal(Service service, std::string_view call, const Parameters& details = {});

// A file that someone has put in the data folder to shape a stand-in's answers.
std::optional<std::string> ReadStandInFile(std::string_view name);

// The environment variable BELAY_<name>, or empty. Addresses, certificates and keys come from here and are never
// logged.
std::string Setting(std::string_view name);

// Reachability. Its stand-in follows the health of `network`.
bool IsInternetReachable();

}  // namespace belay::sdk
