#pragma once

#include "engine/net/http.h"

namespace belay::sdk {

// The static web server that holds published catalogs and bundles, at the setting BELAY_CONTENT_URL. Without that a
// stand-in serves the folder content_server in the data folder.
class ContentServer {
 public:
  // Ends in "/".
  static std::string BaseUrl();
  // For an address under BaseUrl. Only HTTPS is spoken, except to this machine itself.
  // HTTPS, or plain HTTP to 127.0.0.1 or localhost; never with a user part.
  static bool IsAllowed(const std::string& url);
  // An answer longer than `mostBytes` fails.
  static void Send(HttpRequest::Method method, const std::string& url, size_t mostBytes, HttpCompletion completion);
};

}  // namespace belay::sdk
