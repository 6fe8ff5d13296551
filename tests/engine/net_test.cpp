/*
 * Sends requests to a server run by the test itself, stepping frames until the completion arrives
 * on the main thread, and checks compression by unpacking altered data. A failed request still
 * completes, with status 0, no body and an error text, unless its owner has ended, in which case
 * the completion is dropped.
 */
#include "engine/net/gzip.h"
#include "engine/net/http.h"
#include "support/local_server.h"

namespace belay::test {
namespace {

// Turns the asynchronous call into a blocking one. If no answer comes before the stepping gives
// up, reading the empty optional throws and fails the test.
HttpResponse Fetch(HttpRequest request) {
  std::optional<HttpResponse> answer;
  const auto mainThread = std::this_thread::get_id();
  SendHttp(kForever, std::move(request), [&](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    answer = response;
  });
  StepUntil([&] { return answer.has_value(); });
  return answer.value();
}

TEST(Http, ReportsAnswersAndGivesUpOnSlowHugeAndForeignOnes) {
  // The length is given because the zero byte would otherwise end the text.
  const std::string bytes("\x1F\0\xFF", 3);
  std::atomic<bool> timedOut = false;
  httplib::Server server;
  server.Get("/file", [&](const auto&, httplib::Response& response) { response.body = bytes; });
  // Holds the server's thread until the flag is set at the end of the test; without that the
  // handler would not return.
  server.Get("/slow", [&](const auto&, auto&) { timedOut.wait(false); });
  const Listening listening(server);
  const std::string base = "http://" + listening.Host();

  EXPECT_EQ(Fetch({.url = base + "/file"}).body, bytes);
  const HttpResponse head = Fetch({.method = HttpRequest::Method::Head, .url = base + "/file"});
  EXPECT_EQ(std::pair(head.status, head.body), std::pair(200, std::string()));
  EXPECT_EQ(Fetch({.url = base + "/absent"}).status, 404);

  const HttpRequest failing[] = {{.url = base + "/slow", .timeoutSeconds = 0.1f},
                                 {.url = base + "/file", .maximumAnswerBytes = 2},
                                 {.url = "file:///etc/hostname"}};
  for (const HttpRequest& request : failing) {
    const HttpResponse response = Fetch(request);
    EXPECT_TRUE(response.status == 0 && response.body.empty() && !response.error.empty()) << request.url;
  }
  timedOut = true;
  timedOut.notify_all();
}

TEST(Http, DropsTheCompletionOfAnOwnerThatIsGone) {
  Lifetime owner;
  const auto pending = std::make_shared<int>();
  SendHttp(owner, {.url = "nowhere://"}, [pending](const HttpResponse&) { ADD_FAILURE(); });
  owner.Renew();
  // The count falls to 1 once the completion and its copy of the pointer are destroyed, which
  // shows it was released and not merely left waiting.
  EXPECT_TRUE(StepUntil([&] { return pending.use_count() == 1; }));
}

TEST(Gzip, RefusesWhatIsCutDamagedOrTooBig) {
  const std::string text(100'000, 'x');
  std::string packed = Gzip(text);
  EXPECT_EQ(Gunzip(packed, text.size()), text);
  EXPECT_FALSE(Gunzip(packed, text.size() - 1));
  EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1), text.size()));
  EXPECT_FALSE(Gunzip("", text.size()));
  // Gzip ends with a four-byte checksum and a four-byte length. The sixth byte from the end is in
  // the checksum, so the data still unpacks to the right length and only the checksum tells.
  packed[packed.size() - 6] ^= 1;
  EXPECT_FALSE(Gunzip(packed, text.size()));
}

}  // namespace
}  // namespace belay::test
