#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.h"

namespace belay::inline engine {

// The server's certificate is always held to the standard validation.
struct TlsIdentity {
  // A PKCS #12 file, and what opens it.
  std::string clientCertificateFile;
  std::string password;
  // A PEM file of authorities to trust in place of the system's.
  std::string authoritiesFile;
};

struct HttpRequest {
  enum class Method { Get, Head, PostJson };

  Method method = Method::Get;
  std::string url;
  std::string body;
  TlsIdentity tls;
  float timeoutSeconds = 20;
  size_t maximumAnswerBytes = 64 << 20;
};

struct HttpResponse {
  // 0 when no answer came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

// An address as the transfer itself reads it, so that a check of it holds for where a request goes.
struct UrlParts {
  std::string scheme;
  // Nothing when the address names none; "http://:@host" names an empty one of each.
  std::optional<std::string> user;
  std::optional<std::string> password;
  std::string host;
  // Nothing when the address names none.
  std::optional<std::string> port;
};

// Nothing when it is no absolute address.
std::optional<UrlParts> ParseUrl(const std::string& url);

// Runs off the main thread. The completion runs on it, in a later frame, unless its owner is gone by then.
void SendHttp(Owner owner, HttpRequest request, HttpCompletion completion);
bool IsHttpPending();

}  // namespace belay::inline engine
