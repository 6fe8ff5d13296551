#pragma once

#include <functional>
#include <optional>
#include <string>

namespace belay::inline framework {

struct CountryDataServer {
  std::optional<std::string> Country;
  std::optional<std::string> CountryCode;
  bool ShowConsentBanner = false;
  bool ShowDoNotSell = false;
};

// Asks the backend where the player is, which decides how consent is collected.
class CountryHelper {
 public:
  static void GetCountryDataServer(std::function<void(const CountryDataServer&)> successCallBack,
                                   std::function<void(const std::string&)> errorCallback);

  // Nothing before the first successful lookup of this run.
  static const std::optional<CountryDataServer>& GetCountryData();
  static std::optional<std::string> GetCountryCode();
};

}  // namespace belay::inline framework
