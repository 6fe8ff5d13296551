/*
 * Asks the backend where the player is and keeps the last good answer in one optional shared by
 * the whole file. A parsed answer goes into that optional, then to analytics and the saved country
 * code, and last to the caller's callback. The getters only read the optional and never start a
 * request.
 */
#include "framework/backend/country_helper.h"

#include "analytics/analytics_manager.h"
#include "framework/backend/backend_helper.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/persistence/vanu_id_helper.h"

namespace belay::inline framework {
namespace {

struct PersistedTypes {
  static constexpr PersistedItem<std::string> CountryCode{"ISOCountryCode"};
};

// As the backend spells it.
struct LocationAnswer {
  std::optional<std::string> country;
  std::optional<std::string> country_code;
  bool show_consent_banner = false;
  bool show_do_not_sell = false;
  BELAY_RECORD(country, country_code, show_consent_banner, show_do_not_sell);
};

std::optional<CountryDataServer>& CountryData() {
  static std::optional<CountryDataServer> data;
  return data;
}

}  // namespace

void CountryHelper::GetCountryDataServer(std::function<void(const CountryDataServer&)> successCallBack,
                                         std::function<void(const std::string&)> errorCallback) {
  // A malformed answer throws, which the backend client turns into the error callback.
  const auto onAnswer = [successCallBack = std::move(successCallBack)](const std::string& body) {
    const auto answer = FromJson<LocationAnswer>(body);
    const CountryDataServer data{answer.country, answer.country_code, answer.show_consent_banner,
                                 answer.show_do_not_sell};
    // Set before the callback runs, so a callback that calls GetCountryData already finds this
    // answer. It stays set even if a later step throws and the error callback follows.
    CountryData() = data;
    AnalyticsManager::SendEvent("country_code_received",
                                {{"country_code", data.CountryCode}, {"user_id", VanuIdHelper::GetID()}});
    // An answer without a code is saved as an empty string.
    PersistenceManager::Set(PersistedTypes::CountryCode, data.CountryCode.value_or(""));
    Invoke(successCallBack, data);
  };
  BackendHelper::Get(BackendHelper::BaseUrl() + "location", onAnswer, std::move(errorCallback));
}

const std::optional<CountryDataServer>& CountryHelper::GetCountryData() { return CountryData(); }

std::optional<std::string> CountryHelper::GetCountryCode() {
  // Empty in two cases: no lookup has succeeded yet, or the last answer carried no code.
  return CountryData() ? CountryData()->CountryCode : std::nullopt;
}

}  // namespace belay::inline framework
