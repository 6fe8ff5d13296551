#include "sdk/content_server.h"

#include "engine/core/routine.h"
#include "sdk/services.h"

namespace belay::sdk {
namespace {

constexpr std::string_view kStandInUrl = "https://content.invalid/";

}  // namespace

bool ContentServer::IsAllowed(const std::string& url) {
  const std::optional<UrlParts> parts = ParseUrl(url);
  // A user part could make the host that is checked another than the one that is reached; an empty one still sends
  // credentials.
  if (!parts || parts->user || parts->password || parts->host.empty()) return false;
  return parts->scheme == "https" ||
         (parts->scheme == "http" && (parts->host == "127.0.0.1" || parts->host == "localhost"));
}

namespace {

HttpResponse AnswerFromFolder(const std::string& url) {
  // The caller must have checked the prefix, because it is cut off by length alone: what follows
  // as "a/b.json" is read from "content_server/a/b.json".
  const auto file = ReadStandInFile("content_server/" + url.substr(kStandInUrl.size()));
  return {.status = file ? 200 : 404, .body = file.value_or("")};
}

}  // namespace

std::string ContentServer::BaseUrl() {
  const std::string url = Setting("CONTENT_URL");
  if (url.empty()) return std::string(kStandInUrl);
  // The slash is added only when missing, so a file name can be appended directly: a setting that
  // ends in "/live" becomes "/live/".
  return url.ends_with('/') ? url : url + '/';
}

void ContentServer::Send(HttpRequest::Method method, const std::string& url, size_t mostBytes,
                         HttpCompletion completion) {
  const auto answerLater = [&](HttpResponse response) {
    CallAfter(kForever, 0, std::bind_front(completion, std::move(response)), TimeBase::Real);
  };
  if (!IsInternetReachable()) return answerLater({.error = "The network is unreachable"});
  if (!IsAllowed(url))
    return answerLater({.error = "BELAY_CONTENT_URL must be https://, or http:// to this machine, with no user part"});
  if (url.starts_with(kStandInUrl)) {
    const HttpResponse response = AnswerFromFolder(url);
    // SendHttp is given the limit as a field, but a folder answer never passes through it and is
    // measured here. A body of exactly mostBytes still passes.
    return answerLater(response.body.size() > mostBytes ? HttpResponse{.error = "The answer is too long"} : response);
  }
  SendHttp(kForever, {.method = method, .url = url, .timeoutSeconds = 60, .maximumAnswerBytes = mostBytes},
           std::move(completion));
}

}  // namespace belay::sdk
