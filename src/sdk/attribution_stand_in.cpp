/*
 * Journals attribution calls and answers Start with conversion data, taken from the data folder or
 * else from the built-in organic answer. Stop sets a flag that lasts as long as the process and
 * silences user ids, events and ad revenue; Start, Stop and Log are journalled regardless.
 */
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "sdk/attribution.h"
#include "sdk/services.h"

namespace belay::sdk {
namespace {

constinit bool isStopped = false;

constexpr const char* kOrganic = R"({"status":"Organic","campaign":"organic","media_source":"organic"})";

}  // namespace

void Attribution::Start(std::string_view /*key*/, Listener listener) {
  Journal(Service::attribution, "start");
  AnswerLater(Service::attribution, [listener](bool ok) {
    if (!ok) return Invoke(listener.onConversionDataFail, "The service did not answer");
    // The file is read when the answer comes, not when Start is called.
    Invoke(listener.onConversionDataSuccess, ReadStandInFile("conversion_data.json").value_or(kOrganic));
  });
}

void Attribution::Stop() {
  isStopped = true;
  Journal(Service::attribution, "stop");
}

void Attribution::SetCustomerUserId(std::string_view id) {
  if (!isStopped) Journal(Service::attribution, "user_id", {{"id", id}});
}

std::string Attribution::InstallId() {
  constexpr const char* kKey = "stand_in_attribution_id";
  // The id is made on first use and kept in the preferences, so later calls return the same one
  // for as long as the key stays there.
  if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, NewGuid());
  return Preferences::GetString(kKey);
}

void Attribution::SendEvent(std::string_view name, const Parameters& values) {
  if (!isStopped) Journal(Service::attribution, "event", {{"name", name}, {"values", values}});
}

void Attribution::LogAdRevenue(const Parameters& details) {
  if (!isStopped) Journal(Service::attribution, "ad_revenue", details);
}

void Attribution::Log(std::string_view callback, std::string_view text) {
  Journal(Service::attribution, "log", {{"callback", callback}, {"text", text}});
}

}  // namespace belay::sdk
