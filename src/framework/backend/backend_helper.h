#pragma once

#include <functional>
#include <string>

namespace belay::inline framework {

// The client of the game's own backend. With no address set, a stand-in answers inside the process.
class BackendHelper {
 public:
  using Callback = std::function<void(const std::string& text)>;

  // Reads the address and the client certificate from the settings.
  static void Init();
  // Ends in "/api/v1/".
  static std::string BaseUrl();

  // One attempt. Only status 200 is a success, and hands over the body; the error callback gets the body of any other
  // answer, or what went wrong, which includes an exception from the success callback.
  static void Get(std::string url, Callback successCallback, Callback errorCallback);
  static void Post(std::string url, std::string jsonData, Callback successCallback, Callback errorCallback);
};

}  // namespace belay::inline framework
