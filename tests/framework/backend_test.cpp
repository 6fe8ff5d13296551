/*
 * Runs the backend client against a local TLS server with certificates made afresh for each test.
 * Settings travel through environment variables: Configure writes them and calls
 * BackendHelper::Init, after which LookUp asks for the country and returns the outcome as one
 * string. The tests vary the settings or the server's answer, then check the outcome, the log and
 * the country that is kept.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "framework/backend/backend_helper.h"
#include "framework/backend/country_helper.h"
#include "support/local_server.h"
#include "support/processes.h"

namespace belay::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Begins like the wrong password tried below, so one search of the log covers both.
constexpr const char* kPassword = "OpenSesame123456";

// "ca" signs "server" and "client"; "other" is an authority that signed neither.
constexpr const char* kMakeCertificates = R"(
  new="openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
  for name in ca other; do $new -subj /CN=$name -keyout $name.key -out $name.pem; done
  for name in server client; do
    $new -subj /CN=$name -keyout $name.key -out $name.pem -CA ca.pem -CAkey ca.key -addext subjectAltName=IP:127.0.0.1
  done
  openssl pkcs12 -export -in client.pem -inkey client.key -out client.p12 -passout env:BELAY_BACKEND_PASSWORD)";

// A real TLS server that demands a client certificate.
class Backend : public testing::Test {
 protected:
  void SetUp() override {
    setenv("BELAY_BACKEND_PASSWORD", kPassword, 1);
    // The password must already be in the environment, where the last openssl command reads it.
    // set -e makes any failing step fail the whole command, and the script's leading line break
    // ends the exec that sends errors to a file.
    ASSERT_EQ(std::system(fmt::format("set -e; cd '{}'; exec 2>log {}", File(""), kMakeCertificates).c_str()), 0);
    _server.emplace(File("server.pem").c_str(), File("server.key").c_str(), File("ca.pem").c_str());
    // Status and body are read from the fixture at each request, so a test can change them between
    // lookups. The routes are in place before listening starts.
    _server->Get("/api/v1/location", [this](const auto&, httplib::Response& response) {
      response.status = status;
      response.body = location;
    });
    _server->set_logger([this](const httplib::Request&, const httplib::Response&) { ++requests; });
    _server->Post("/api/v1/event", [](const httplib::Request& request, httplib::Response& response) {
      response.body = request.get_header_value("Content-Type") + " " + request.body;
    });
    _listening.emplace(*_server);
    // Comes last because the default host is known only once the server listens.
    Configure();
  }

  std::string File(const char* name) const { return _folder.path / name; }
  std::string Host() const { return _listening->Host(); }

  void Configure(const std::map<std::string, std::string>& changes = {}) {
    std::map<std::string, std::string> settings = changes;
    // insert leaves existing keys alone, so the changes win and defaults fill the gaps. All four
    // variables are written on every call, so a fault set by an earlier call does not linger.
    settings.insert({{"HOST", Host()},
                     {"CERTIFICATE", File("client.p12")},
                     {"PASSWORD", kPassword},
                     {"AUTHORITIES", File("ca.pem")}});
    for (const auto& [name, value] : settings) setenv(("BELAY_BACKEND_" + name).c_str(), value.c_str(), 1);
    BackendHelper::Init();
  }

  static std::string LookUp() {
    std::string outcome;
    CountryHelper::GetCountryDataServer(
        [&](const CountryDataServer& data) { outcome += "ok " + data.CountryCode.value_or("none"); },
        [&](const std::string& error) { outcome += "error " + error; });
    // The callbacks write to a local string, so this must not return before one has run. They
    // append, so a second answer arriving by then would show in the result.
    StepUntil([&] { return !outcome.empty(); });
    return outcome;
  }

  // Atomic because the server counts on its own threads while the test reads.
  std::atomic<int> requests = 0;
  int status = 200;
  // The unknown "extra" field must not spoil the answer.
  std::string location = R"({"country_code":"NO","show_consent_banner":true,"extra":1})";

 private:
  // Members are destroyed in reverse: listening ends first, then the server goes, then the folder
  // with its certificates. The optionals let the server wait until those files exist.
  ScratchFolder _folder;
  std::optional<httplib::SSLServer> _server;
  std::optional<Listening> _listening;
};

TEST_F(Backend, TalksOnlyWhenBothSidesAreTrusted) {
  std::string echo;
  BackendHelper::Post(
      BackendHelper::BaseUrl() + "event", R"({"name":"é"})", [&](const std::string& body) { echo = body; }, nullptr);
  StepUntil([&] { return !echo.empty(); });
  EXPECT_EQ(echo, R"(application/json {"name":"é"})");

  // Each entry spoils one setting and leaves the rest valid. The localhost entry reaches the same
  // machine, but the server's certificate names only the numeric address.
  const std::pair<std::string, std::string> faults[] = {{"AUTHORITIES", File("other.pem")},
                                                        {"AUTHORITIES", ""},
                                                        {"HOST", ReplaceAll(Host(), "127.0.0.1", "localhost")},
                                                        {"CERTIFICATE", File("absent.p12")},
                                                        {"PASSWORD", "OpenSesame-wrong"}};
  for (const auto& fault : faults) {
    Configure({fault});
    EXPECT_THAT(LookUp(), StartsWith("error ")) << fault.first << "=" << fault.second;
  }
  EXPECT_FALSE(CountryHelper::GetCountryCode());
  EXPECT_THAT(Log::Errors(), testing::Each(Not(HasSubstr("OpenSesame"))));

  // Good settings work again at once, so a refused set-up leaves nothing behind.
  Configure();
  EXPECT_EQ(LookUp(), "ok NO");
}

// As a content address is: a user part would send credentials, and the rest would change what is asked.
TEST_F(Backend, AHostSettingOfMoreThanAHostAndAPortIsRefusedAndNothingIsSent) {
  // Each entry contains the real host and port, so a request let through could reach the server
  // and be counted. The final lookup proves that the counter works.
  const std::string hosts[] = {"u:p@" + Host(),     ":@" + Host(),   Host() + "/api/v1/location#",
                               Host() + "/",        Host() + "?a=b", Host() + "#x",
                               "https://" + Host(), Host() + ":",    " " + Host()};
  for (const std::string& host : hosts) {
    Configure({{"HOST", host}});
    EXPECT_EQ(LookUp(), "error BELAY_BACKEND_HOST must be a host or host:port, and nothing else") << host;
  }
  EXPECT_EQ(requests, 0);
  EXPECT_THAT(Log::Errors(), testing::Each(Not(HasSubstr("127.0.0.1"))));

  Configure();
  EXPECT_EQ(LookUp(), "ok NO");
  EXPECT_EQ(requests, 1);
}

TEST_F(Backend, ABadLookupKeepsTheEarlierCountry) {
  EXPECT_EQ(LookUp(), "ok NO");
  EXPECT_TRUE(CountryHelper::GetCountryData()->ShowConsentBanner);
  EXPECT_FALSE(CountryHelper::GetCountryData()->ShowDoNotSell);

  // The last answer names a valid country beside a mistyped field. It must be refused as a whole,
  // or SE would replace NO.
  for (const char* malformed : {"null", "[]", "<html>", "", R"({"country_code":"SE","show_do_not_sell":"?"})"}) {
    location = malformed;
    EXPECT_THAT(LookUp(), StartsWith("error ")) << malformed;
  }
  location = "{}";
  // 201 counts as an error although it lies in the success range, and the error text is the body.
  status = 201;
  EXPECT_EQ(LookUp(), "error {}");
  // The address is a setting and never logged.
  EXPECT_THAT(Log::Errors(), testing::Each(testing::AllOf(StartsWith("GET Request error: "), Not(HasSubstr(Host())))));
  // Five malformed answers and one wrong status.
  EXPECT_EQ(Log::Errors().size(), 6);
  EXPECT_EQ(CountryHelper::GetCountryCode(), "NO");
  EXPECT_EQ(Preferences::GetString("ISOCountryCode"), "NO");

  status = 200;
  EXPECT_EQ(LookUp(), "ok none");
}

}  // namespace
}  // namespace belay::test
