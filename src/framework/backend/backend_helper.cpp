#include "framework/backend/backend_helper.h"

#include "engine/core/files.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "sdk/backend.h"
#include "sdk/services.h"

namespace belay::inline framework {
namespace {

using Callback = BackendHelper::Callback;

constexpr size_t kMaximumAnswerBytes = 1 << 20;
constexpr const char* kRefusedHost = "BELAY_BACKEND_HOST must be a host or host:port, and nothing else";

struct Client {
  // Scheme and host; empty for the stand-in.
  std::string address;
  TlsIdentity tls;
  // A host setting that was refused: then nothing is sent.
  bool isRefused = false;
};

// A user part would send credentials with every request, and a path, a query or a fragment would change what is asked.
bool IsHostAndPort(const std::string& setting) {
  const std::optional<UrlParts> parts = ParseUrl("https://" + setting);
  if (!parts || parts->user || parts->password || parts->host.empty()) return false;
  return setting == (parts->port ? parts->host + ":" + *parts->port : parts->host);
}

Client& State() {
  static Client client;
  return client;
}

void Report(std::string_view verb, const HttpResponse& response, const Callback& onSuccess, const Callback& onError) {
  std::string failure = response.status == 0 ? response.error : response.body;
  if (response.status == 200) {
    try {
      Invoke(onSuccess, response.body);
      return Log::Info("{} Response: {}", verb, response.body);
    } catch (const std::exception& exception) {
      failure = exception.what();
    }
  }
  CallGuarded([&] { Invoke(onError, failure); });
  // The caller decides what to do without the answer; the address is a setting and stays out of the log.
  Log::Error("{} Request error: {}", verb, failure);
}

void Send(std::string_view verb, HttpRequest request, Callback onSuccess, Callback onError) {
  const auto completion = [=](const HttpResponse& response) { Report(verb, response, onSuccess, onError); };
  if (State().isRefused) {
    CallAfter(kForever, 0, std::bind_front(completion, HttpResponse{.error = kRefusedHost}), TimeBase::Real);
    return;
  }
  // A fault that was switched on for testing is played by the stand-in, whoever would have answered.
  const bool isWell = sdk::IsInternetReachable() && sdk::GetHealth(sdk::Service::backend) == sdk::ServiceHealth::ok;
  if (State().address.empty() || !isWell) return sdk::AnswerAsBackend(request, completion);
  request.tls = State().tls;
  request.maximumAnswerBytes = kMaximumAnswerBytes;
  SendHttp(kForever, std::move(request), completion);
}

}  // namespace

void BackendHelper::Init() {
  Client& client = State();
  const std::string host = sdk::Setting("BACKEND_HOST");
  client.address = host.empty() ? "" : "https://" + host;
  client.isRefused = !host.empty() && !IsHostAndPort(host);
  if (client.isRefused) Log::Error("[backend] {}: nothing is sent", kRefusedHost);
  client.tls = {sdk::Setting("BACKEND_CERTIFICATE"), sdk::Setting("BACKEND_PASSWORD"),
                sdk::Setting("BACKEND_AUTHORITIES")};
  if (host.empty() || ReadFile(client.tls.clientCertificateFile)) return;
  Log::Error("[backend] BELAY_BACKEND_CERTIFICATE names no readable file: requests go without a client certificate");
  client.tls.clientCertificateFile.clear();
}

std::string BackendHelper::BaseUrl() { return State().address + "/api/v1/"; }

void BackendHelper::Get(std::string url, Callback successCallback, Callback errorCallback) {
  Send("GET", {.url = std::move(url)}, std::move(successCallback), std::move(errorCallback));
}

void BackendHelper::Post(std::string url, std::string jsonData, Callback successCallback, Callback errorCallback) {
  Send("POST", {.method = HttpRequest::Method::PostJson, .url = std::move(url), .body = std::move(jsonData)},
       std::move(successCallback), std::move(errorCallback));
}

}  // namespace belay::inline framework
