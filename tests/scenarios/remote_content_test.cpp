#include "app/launch.h"
#include "driver/play.h"
#include "engine/net/gzip.h"
#include "engine/scene/scenes.h"
#include "framework/content/content_catalog.h"
#include "framework/content/content_loader.h"
#include "framework/version/version_helper.h"
#include "gameplay/level_format/level_data.h"
#include "sdk/content_server.h"
#include "support/level_scenario.h"
#include "support/local_server.h"
#include "support/remote.h"

namespace belay::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLevel = "MainLevels1/level1.txt";

class RemoteContentScenario : public testing::Test {
 protected:
  // An address that a test points the game at is its own.
  void TearDown() override { unsetenv("BELAY_CONTENT_URL"); }

  // The shipped levels, with more time for the first, and `extra` files of `extraBytes` each. Returns the version's
  // folder.
  fs::path Publish(const std::string& version, int extraSeconds, int extra = 0, size_t extraBytes = 1) {
    const ScratchFolder source;
    for (const ContentBundle& bundle : ContentLoader::BuiltInCatalog().Bundles) {
      for (const ContentAsset& asset : bundle.Assets) {
        WriteFile(source.path / asset.Key, ContentLoader::ReadBuiltIn(asset.Key).value());
      }
    }
    WriteFile(source.path / kLevel, ChangedLevel(extraSeconds));
    for (int i = 0; i < extra; ++i)
      WriteFile(source.path / fmt::format("Extra/{}.txt", i), std::string(extraBytes, 'x'));
    const fs::path folder = _site / GetCdnPath(app::kApplicationId, version);
    PackContent(source.path, folder);
    Name(version);
    return folder;
  }

  void Name(const std::string& version) { Name(version, _scenario); }

  static void Name(const std::string& version, const Scenario& player) {
    const std::string table =
        fmt::format(R"({{"CatalogDictionary": {{"drd-b{}": "{}"}}}})", VersionHelper::Version(), version);
    ServeRemoteConfig(player, {{"config_2", Items(Container("CatalogVersion", table))}});
  }

  static gameplay::LevelDataV2 ShippedLevel() {
    return gameplay::ReadLevel(*ContentLoader::ReadBuiltIn(kLevel), kLevel).value();
  }

  static std::string ChangedLevel(int extraSeconds) {
    gameplay::LevelDataV2 level = ShippedLevel();
    level.levelTime += static_cast<float>(extraSeconds);
    return ToJson(level);
  }

  static void ExpectLevel(Driver& game, int extraSeconds, std::string_view version) {
    driver::EnterLevel(game);
    EXPECT_EQ(Level().levelTimeRemaining, ShippedLevel().levelTime + extraSeconds);
    EXPECT_EQ(SentEvents("asset_bundle_received").at(0).parameters.Get<std::string>("catalog_version"), version);
  }

  Scenario _scenario;
  fs::path _site = _scenario.options.dataFolder / "content_server";
  fs::path _store = _scenario.options.dataFolder / "ContentAssets" / "Android";
};

TEST_F(RemoteContentScenario, AChangedLevelComesFromARealServerAndStaysWhenThatIsGone) {
  Publish("2", 1);
  const auto withServer = [&](std::vector<std::string> expected) {
    return [&, expected](Driver& game) {
      std::mutex lock;
      std::vector<std::string> requests;
      httplib::Server server;
      server.set_mount_point("/", _site);
      server.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard guard(lock);
        requests.push_back(request.method + " " + fs::path(request.path).extension().string());
        return httplib::Server::HandlerResponse::Unhandled;
      });
      const Listening listening(server);
      setenv("BELAY_CONTENT_URL", ("http://" + listening.Host()).c_str(), 1);
      ExpectLevel(game, 1, "2");
      const std::lock_guard guard(lock);
      EXPECT_EQ(requests, expected);
    };
  };
  _scenario.Launch(withServer({"HEAD .gz", "GET .gz", "GET .bundle"}));

  setenv("BELAY_CONTENT_URL", "http://127.0.0.1:1", 1);
  _scenario.Launch([](Driver& game) { ExpectLevel(game, 1, "2"); });

  _scenario.allowErrors = true;
  fs::resize_file(_store / kCatalogFileName, 20);
  _scenario.Launch([&](Driver& game) {
    withServer({"HEAD .gz", "GET .gz"})(game);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(kCatalogFileName)));
  });

  for (const fs::directory_entry& entry : fs::directory_iterator(_store)) {
    if (entry.path().extension() == ".bundle") fs::resize_file(entry.path(), 20);
  }
  _scenario.Launch([&](Driver& game) {
    withServer({"GET .bundle"})(game);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(".bundle")));
    driver::Play(game, 1);
    EXPECT_EQ(Reported("level_start", "catalog_version"), "2");
    EXPECT_EQ(std::stof(Reported("level_success", "time_limit")), ShippedLevel().levelTime + 1);
  });
}

TEST_F(RemoteContentScenario, LoadingWaitsForANamedCatalogAndAHalfFetchedOneDoesNotPassForTheOld) {
  fs::remove(Publish("2", 1) / "remote_catalog.json.gz");
  _scenario.Launch([](Driver& game) { ExpectLevel(game, 1, "2"); });

  for (const fs::directory_entry& entry : fs::directory_iterator(Publish("3", 2))) {
    if (entry.path().extension() == ".bundle") WriteFile(entry.path(), "damaged");
  }
  _scenario.allowErrors = true;
  const auto expectHeld = [](Driver& game) {
    game.Wait(20);
    EXPECT_EQ(Scenes::CurrentName(), "Initial");
  };
  _scenario.LaunchAndKill(expectHeld);

  Name("2");
  _scenario.Launch([](Driver& game) { ExpectLevel(game, 1, "2"); });

  Name("3");
  _scenario.Launch([&](Driver& game) {
    expectHeld(game);
    Publish("3", 2);
    ExpectLevel(game, 2, "3");
  });
}

TEST_F(RemoteContentScenario, AServerThatOnlySendsDamageIsGivenUpForTheBuiltInContent) {
  for (const fs::directory_entry& entry : fs::directory_iterator(Publish("2", 1))) {
    if (entry.path().extension() == ".bundle") WriteFile(entry.path(), "damaged");
  }
  _scenario.allowErrors = true;
  _scenario.Launch([](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_EQ(Level().levelTimeRemaining, ShippedLevel().levelTime);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("this run plays the built-in content")));
  });
}

TEST_F(RemoteContentScenario, ACatalogOfTooManyBundlesOrBytesIsGivenUpForTheBuiltInContent) {
  // Ten files to a bundle.
  for (const auto& [files, bytes] : {std::pair{int(kMostBundles) * 10, size_t{1}}, {1, kMostContentBytes}}) {
    SCOPED_TRACE(files);
    Scenario player;
    _site = player.options.dataFolder / "content_server";
    Publish("2", 1, files, bytes);
    Name("2", player);
    player.allowErrors = true;
    player.Launch([](Driver& game) {
      driver::EnterLevel(game);
      EXPECT_EQ(Level().levelTimeRemaining, ShippedLevel().levelTime);
      EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("more than")));
    });
  }
}

TEST_F(RemoteContentScenario, ACatalogTwinThatInflatesPastTheBundlesLimitIsGivenUpForTheBuiltInContent) {
  // A few tens of kilobytes on the wire.
  WriteFile(Publish("2", 1) / "remote_catalog.json.gz", Gzip(std::string(kMostContentBytes + 1, ' ')));
  _scenario.allowErrors = true;
  _scenario.Launch([&](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_EQ(Level().levelTimeRemaining, ShippedLevel().levelTime);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("its gzip twin is damaged or too large")));
    EXPECT_FALSE(fs::exists(_store / kCatalogFileName));
  });
}

TEST_F(RemoteContentScenario, ABundleIsUnpackedOnceAndKeptForTheRun) {
  Publish("2", 1);
  _scenario.Launch([&](Driver& game) {
    ExpectLevel(game, 1, "2");
    // The second level lies in the first one's bundle.
    for (const fs::directory_entry& entry : fs::directory_iterator(_store)) {
      if (entry.path().extension() == ".bundle") WriteFile(entry.path(), "damaged");
    }
    driver::Play(game, 2);
    EXPECT_EQ(Reported("level_success", "level_folder"), "MainLevels1/level2.txt");
  });
}

TEST_F(RemoteContentScenario, AnAddressWithAUserPartReachesNoServer) {
  Publish("2", 1);
  _scenario.allowErrors = true;
  // The server starts inside the game's own process: one forked from a process with a server's threads running may
  // inherit a lock that one of them held.
  _scenario.Launch([&](Driver& game) {
    std::atomic<int> requests = 0;
    httplib::Server server;
    server.set_mount_point("/", _site);
    server.set_pre_routing_handler([&](const httplib::Request&, httplib::Response&) {
      ++requests;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    const Listening listening(server);
    // What follows "@" is the host that a transfer would reach.
    setenv("BELAY_CONTENT_URL", ("http://localhost:@" + listening.Host()).c_str(), 1);
    ExpectLevel(game, 0, ContentLoader::BuiltInVersion());
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("no user part")));
    EXPECT_EQ(requests, 0);
  });

  for (const auto& [url, allowed] :
       std::initializer_list<std::pair<const char*, bool>>{{"https://content.example.com/", true},
                                                           {"http://127.0.0.1:8080/", true},
                                                           {"http://localhost/", true},
                                                           {"http://localhost:@example.com/", false},
                                                           {"https://user:secret@example.com/", false},
                                                           {"http://:@127.0.0.1:8080/", false},
                                                           {"http://@localhost/", false},
                                                           {"http://127.0.0.1.example.com/", false},
                                                           {"http://localhost.example.com:80/", false},
                                                           {"http://example.com/", false},
                                                           {"ftp://127.0.0.1/", false},
                                                           {"localhost:8080/", false}}) {
    EXPECT_EQ(sdk::ContentServer::IsAllowed(url), allowed) << url;
  }
}

TEST_F(RemoteContentScenario, NeitherAVersionNorABundleNorAnAssetKeyCanLeadOutOfItsFolder) {
  Name("../../elsewhere");
  _scenario.allowErrors = true;
  _scenario.Launch([](Driver& game) { ExpectLevel(game, 0, ContentLoader::BuiltInVersion()); });

  std::string assets = R"({"Key": "a.txt"})";
  for (size_t i = 1; i < kMostAssetsPerBundle; ++i) assets += R"(,{"Key": "a.txt"})";
  const std::string full = fmt::format(R"({{"Key": "a.bundle", "Assets": [{}]}})", assets);
  std::string fullBundles = full;
  for (size_t i = 0; i < kMostAssets / kMostAssetsPerBundle; ++i) fullBundles += "," + full;
  // Keys that climb out of their folder or are absolute, an empty one, and too many assets in a bundle or in all.
  const std::string bundles[] = {R"({"Key": "../preferences.bundle"})",
                                 R"({"Key": "a.bundle", "Assets": [{"Key": "../../x"}]})",
                                 R"({"Key": "a.bundle", "Assets": [{"Key": "MainLevels1/../../x"}]})",
                                 R"({"Key": "a.bundle", "Assets": [{"Key": "/etc/x"}]})",
                                 R"({"Key": "a.bundle", "Assets": [{"Key": "MainLevels1//x"}]})",
                                 R"({"Key": "a.bundle", "Assets": [{"Key": ""}]})",
                                 fmt::format(R"({{"Key": "a.bundle", "Assets": [{},{{"Key": "a.txt"}}]}})", assets),
                                 fullBundles};
  for (const std::string& bundle : bundles) {
    SCOPED_TRACE(bundle.substr(0, 80));
    WriteFile(_site / "catalog", fmt::format(R"({{"Bundles": [{}]}})", bundle));
    EXPECT_THROW(ContentCatalog::Load(_site / "catalog"), JsonError);
  }
  WriteFile(_site / "catalog", fmt::format(R"({{"Bundles": [{}]}})", full));
  EXPECT_NO_THROW(ContentCatalog::Load(_site / "catalog"));
}

TEST_F(RemoteContentScenario, ALevelThatACatalogNoLongerListsComesFromTheBuild) {
  const fs::path folder = Publish("2", 1);
  // The changed level renamed, in the catalog and its twin alike.
  ContentCatalog catalog = ContentCatalog::Load(folder / kCatalogFileName);
  for (ContentBundle& bundle : catalog.Bundles) {
    for (ContentAsset& asset : bundle.Assets) {
      if (asset.Key == kLevel) asset.Key = "MainLevels1/level1.old";
    }
  }
  WriteFile(folder / kCatalogFileName, ToJson(catalog));
  WriteFile(folder / "remote_catalog.json.gz", Gzip(ToJson(catalog)));
  _scenario.allowErrors = true;
  // Left inside the level at the first start, and won at the next.
  for (const bool win : {false, true}) {
    _scenario.Launch([win](Driver& game) {
      ExpectLevel(game, 0, "2");
      EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("lacks 1 of the build's assets, such as " +
                                                                      std::string(kLevel))));
      if (!win) return;
      driver::Play(game, 1);
      EXPECT_EQ(Reported("level_success", "level_folder"), kLevel);
    });
  }
}

}  // namespace
}  // namespace belay::test
