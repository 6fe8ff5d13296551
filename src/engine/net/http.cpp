/*
 * Runs each HTTP request through libcurl on a thread of its own and hands the result back on the
 * main thread. SendHttp stores a Transfer in one shared list and starts its worker; the worker
 * fills in the response through Perform, then posts Finish, which takes the Transfer off the list
 * and calls the completion. The list has no lock, so SendHttp and IsHttpPending belong on the main
 * thread, where Finish runs too.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <list>
#include <memory>
#include <thread>

#include "engine/core/main_thread.h"

namespace belay::inline engine {
namespace {

// One request in flight. The worker holds an iterator to it, so it must stay in a container whose
// elements don't move.
struct Transfer {
  Owner owner;
  HttpRequest request;
  HttpCompletion completion;
  HttpResponse response;
  // Last, so that it is stopped and joined before the rest goes.
  std::jthread worker;
};

std::list<Transfer>& Transfers() {
  // Initialised before the list, so libcurl is set up before a worker can exist.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  static std::list<Transfer> transfers;
  return transfers;
}

size_t Receive(char* bytes, size_t, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  // Returning less than `count` makes libcurl fail the transfer. A body of exactly the limit
  // passes; one byte more ends it.
  if (transfer.response.body.size() + count > transfer.request.maximumAnswerBytes) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

// A non-zero result aborts the transfer, so a stopped worker needn't wait for the full timeout
// before it can be joined.
int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(stop)->stop_requested();
}

void ApplyTls(CURL* curl, const TlsIdentity& tls) {
  if (!tls.authoritiesFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, tls.authoritiesFile.c_str());
  if (tls.clientCertificateFile.empty()) return;
  curl_easy_setopt(curl, CURLOPT_SSLCERT, tls.clientCertificateFile.c_str());
  curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "P12");
  curl_easy_setopt(curl, CURLOPT_KEYPASSWD, tls.password.c_str());
}

void Perform(Transfer& transfer, std::stop_token stop) {
  const HttpRequest& request = transfer.request;
  CURL* curl = curl_easy_init();
  curl_slist* headers = nullptr;
  char detail[CURL_ERROR_SIZE] = "";

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its timeouts, which would be unsafe with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Covers the whole transfer, not just connecting: 20 seconds become 20000 ms, and 0 would mean
  // no limit.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // libcurl calls the progress function, and so notices a stop, only when this is off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  curl_easy_setopt(curl, CURLOPT_NOBODY, static_cast<long>(request.method == HttpRequest::Method::Head));
  if (request.method == HttpRequest::Method::PostJson) {
    headers = curl_slist_append(headers, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl doesn't copy these bytes, so the Transfer's request must stay unchanged until the
    // transfer ends. The explicit size lets the body hold null bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  }
  ApplyTls(curl, request.tls);

  // An HTTP error is still a completed transfer: a 404 arrives with status 404 and an empty
  // `error`.
  if (const CURLcode result = curl_easy_perform(curl); result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
  } else {
    // Replaces the whole response, which drops a partly received body and leaves the status at 0.
    transfer.response = {.error = *detail ? detail : curl_easy_strerror(result)};
  }
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);
}

void Finish(std::list<Transfer>::iterator transfer) {
  std::list<Transfer> finished;
  // Taken off the list first, so that the completion no longer sees this transfer as pending and
  // may send another. Splicing keeps the iterator valid; the Transfer dies at the end of this
  // function, joining its worker.
  finished.splice(finished.end(), Transfers(), transfer);
  if (transfer->owner.IsAlive()) Invoke(transfer->completion, transfer->response);
}

}  // namespace

std::optional<UrlParts> ParseUrl(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  // With no flags set, an address without a scheme is refused rather than guessed at.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const auto part = [&](CURLUPart which) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string copy = text;
    curl_free(text);
    return copy;
  };
  return UrlParts{.scheme = part(CURLUPART_SCHEME).value_or(""),
                  .user = part(CURLUPART_USER),
                  .password = part(CURLUPART_PASSWORD),
                  .host = part(CURLUPART_HOST).value_or(""),
                  .port = part(CURLUPART_PORT)};
}

bool IsHttpPending() { return !Transfers().empty(); }

void SendHttp(Owner owner, HttpRequest request, HttpCompletion completion) {
  const auto transfer = Transfers().insert(Transfers().end(), {owner, std::move(request), std::move(completion)});
  // Started only once the Transfer is in the list, since the worker reaches it through the
  // iterator.
  transfer->worker = std::jthread([transfer](std::stop_token stop) {
    Perform(*transfer, std::move(stop));
    PostToMainThread([transfer] { Finish(transfer); });
  });
}

}  // namespace belay::inline engine
