/*
 * Publishes bundles, loads them again through the service or a single download, and checks the
 * assets, the cached files and the errors. The bundles come either straight from the content
 * folder or from a loopback server that hands out the same files. StartOn switches between the two
 * by restarting the game, and since cached files outlast a restart, a test can tell a bundle that
 * is fetched from one that is already there.
 */
#include <fstream>
#include <latch>

#include "engine/render/sprite_renderer.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/bundle_download.h"
#include "platform/bundles/bundle_service.h"
#include "platform/files.h"
#include "platform/packaged_resources.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// The picture is named without a path, so it has to be found beside the template, in the same
// bundle or folder.
constexpr const char* PICTURED_TEMPLATE =
    R"({"components": [{"component": "SpriteRenderer", "picture": "dot"}]})";

std::string Png() { return Bitmap({2, 2}).ToPng(); }

class BundleTest : public PlatformTest {
 protected:
  BundleTest() { StartOn(""); }

  // Starts the game again with its bundles on this server; on none, in the content folder.
  void StartOn(const std::string& server) {
    options.settings.bundle_base_url = server;
    Restart();
    // Set after the restart, from the settings that the platform then holds. With no server the
    // base is empty and the source is a relative path.
    BundleService::SetSourceUrl(Platform::settings().bundle_base_url + "production-v1");
  }

  void ServeContent(const Request& request, Response& response) const {
    // The leading slash is cut off, because joining a folder with an absolute path would drop the
    // folder.
    const auto bytes = files::ReadIfExists(options.contentFolder / request.path.substr(1));
    // Tests whether the file exists, not whether it has content, so an empty file is still served
    // with 200.
    response.status = bytes ? 200 : 404;
    response.body = bytes.value_or("");
  }
  // The handler keeps a pointer to the fixture. The servers are locals of the tests, so they end
  // before it.
  httplib::Server::Handler content() { return std::bind_front(&BundleTest::ServeContent, this); }

  template <Asset T>
  static AssetLoad<T> Load(const std::string& bundle, const std::string& asset) {
    AssetLoad<T> load = BundleService::LoadAssetAsync<T>(bundle, asset);
    // A failed load is done as well, so callers look at the asset or the error afterwards.
    for (int i = 0; i < 10 && !load.isDone(); ++i) Frames();
    EXPECT_TRUE(load.isDone());
    return load;
  }

  static std::string Download(const std::string& address, Hash128 hash) {
    const BundleDownload download(address, hash);
    Frames(2);
    EXPECT_TRUE(download.isDone());
    // A finished download has either a bundle or an error, never both and never neither.
    EXPECT_EQ(download.GetAssetBundle() == nullptr, download.isError());
    return download.error();
  }

  // Contents by path, so that comparing two of these maps finds a file that was added, removed or
  // changed.
  static std::map<fs::path, std::string> CachedFiles() {
    std::map<fs::path, std::string> cached;
    // The iterator would throw for a folder that does not exist, and an absent cache simply counts
    // as empty.
    if (!fs::exists(Platform::cacheFolder())) return cached;
    for (const auto& entry : fs::recursive_directory_iterator(Platform::cacheFolder())) {
      if (entry.is_regular_file()) cached[entry] = files::Read(entry);
    }
    return cached;
  }
};

TEST_F(BundleTest, ABundleIsFetchedOnceAndThenLoadsWithinTheCall) {
  PublishBundle("tos", {{"tos.txt", "terms"}, {"data.bytes", "\1\2"}});
  const LoopbackServer server(content());
  StartOn(server.url());
  const auto first = BundleService::LoadAssetAsync<TextAsset>("tos", "tos");
  EXPECT_FALSE(first.isDone());
  // The second load comes while the first is still waiting for the same bundle. Its frames finish
  // both, and the count of requests below shows that they shared one download.
  EXPECT_EQ(Load<TextAsset>("tos", "data").asset(), "\1\2");
  EXPECT_EQ(first.asset(), "terms");
  EXPECT_EQ(Load<TextAsset>("tos", "missing").asset(), std::nullopt);
  EXPECT_THAT(server.requests(), testing::SizeIs(2)) << "the manifest and the bundle";

  StartOn(server.url());
  // After a restart the manifest has to be read again before the service knows which bundle is
  // current. From then on the cached bundle loads without a frame in between.
  BundleService::LoadManifest();
  Frames(2);
  EXPECT_EQ(BundleService::LoadAssetAsync<TextAsset>("tos", "tos").asset(), "terms");
  EXPECT_THAT(server.requests(), testing::SizeIs(3)) << "only the manifest again";
}

// Some editors put a byte-order mark in front of UTF-8, and the readers of scripts would take it for a cell.
TEST_F(BundleTest, ATextLoadsWithoutTheMarkInFrontAndBytesAsTheyAre) {
  const std::string mark = "\xef\xbb\xbf";
  // Only one mark is taken away, and only at the very front: a mark at the end stays, a file of
  // nothing but a mark becomes empty, and of two marks in front the second remains.
  PublishBundle("tos",
                {{"tos.txt", mark + "規約" + mark}, {"version.txt", mark}, {"data.bytes", mark + "\1"}});
  PackageFile("Credits.txt", mark + mark + "A");
  EXPECT_EQ(Load<TextAsset>("tos", "tos").asset(), "規約" + mark);
  EXPECT_EQ(Load<TextAsset>("tos", "version").asset(), "");
  EXPECT_EQ(Load<TextAsset>("tos", "data").asset(), mark + "\1");
  EXPECT_EQ(PackagedResources::LoadText("Credits"), mark + "A");
}

TEST_F(BundleTest, AFailedDownloadSaysWhyAndLeavesTheCacheAsItWas) {
  PublishBundle("card", {{"a.txt", "old"}});
  Load<TextAsset>("card", "a");
  const auto before = CachedFiles();
  // The same name with new content gets a new hash, so the downloads below cannot be answered by
  // the old bundle in the cache.
  const Hash128 hash = PublishBundle("card", {{"a.txt", "new"}});
  const std::string bytes = files::Read(bundleFolder() / "card");
  // A short limit, so that the stalled case fails after about a second.
  options.settings.stall_seconds = 1;
  Restart();

  const auto half_then = [&](bool stall) {
    return [&bytes, stall](const Request&, Response& response) {
      response.set_content_provider(bytes.size(), "application/zip",
                                    [&bytes, stall](auto sent, auto, auto& sink) {
                                      // The full size is announced in both cases. A stall sends
                                      // one byte and then nothing while the connection stays open;
                                      // otherwise half is sent, and the false returned on the next
                                      // call breaks the transfer off.
                                      if (sent == 0)
                                        return sink.write(bytes.data(), stall ? 1 : bytes.size() / 2);
                                      // Keeps the server from spinning while it has nothing to
                                      // send.
                                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                      return stall && sink.is_writable();
                                    });
    };
  };
  const std::pair<httplib::Server::Handler, const char*> cases[] = {
      {[](const Request&, Response& response) { response.status = 404; }, "HTTP 404"},
      {[&](const Request&, Response& response) { response.body = bytes + "!"; }, "the hash is"},
      {half_then(false), "bytes remaining"},
      {half_then(true), "too slow"},
      {[](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); }, "\"file\""},
  };
  for (const auto& [handler, reason] : cases) {
    const LoopbackServer server(handler);
    EXPECT_THAT(Download(server.url() + "/card", hash), HasSubstr(reason));
    EXPECT_EQ(CachedFiles(), before) << reason;
  }
}

TEST_F(BundleTest, ACertificateCountsOnlyWhenItsRootIsTrusted) {
  const Hash128 hash = PublishBundle("card", {{"a.txt", "a"}});
  const LoopbackServer server(content(), folder.path() / "root.pem");
  // The same address is used before and after the root is trusted, so the setting is the only
  // difference between the two downloads.
  const std::string address = server.url() + "/production-v1/Android/card";
  EXPECT_THAT(Download(address, hash), HasSubstr("certificate"));
  EXPECT_THAT(CachedFiles(), testing::IsEmpty());

  options.settings.ca_file = folder.path() / "root.pem";
  Restart();
  EXPECT_EQ(Download(address, hash), "");
  // A cached bundle is found by its address and hash together; the hash alone is not enough.
  EXPECT_TRUE(BundleCache::current().Contains(address, hash));
  EXPECT_FALSE(BundleCache::current().Contains(server.url() + "/card", hash)) << "another address";
}

TEST_F(BundleTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
  // The first latch shows that the request has reached the server, the second keeps the answer
  // back. Both are declared before the server, so they outlive its handler.
  std::latch asked(1), released(1);
  const LoopbackServer server([&](const Request&, Response&) {
    asked.count_down();
    released.wait();
  });
  RestartRun();  // Without the fixture's wait for transfers.
  // An hour, so that no time limit can end the transfer in place of the code under test.
  options.settings.stall_seconds = 3600;
  Platform::Open(options);
  {
    const BundleDownload download(server.url() + "/card", {});
    asked.wait();
    Frames(10);
    EXPECT_FALSE(download.isDone());
  }
  // The run has to end while the handler still waits. Releasing the handler first would hide a
  // shutdown that waits for the server.
  RestartRun();
  released.count_down();
}

TEST_F(BundleTest, ADamagedOrSupersededBundleIsReplaced) {
  PublishBundle("card", {{"a.txt", "one"}});
  Load<TextAsset>("card", "a");
  // Opened for reading and writing, the file is not cut short: three bytes at its start are
  // overwritten and its length stays. The stream is a temporary, so it is closed before the
  // restart.
  std::fstream(CachedFiles().begin()->first) << "rot";
  StartOn("");
  EXPECT_EQ(Load<TextAsset>("card", "a").asset(), "one");

  PublishBundle("card", {{"a.txt", "two"}});
  StartOn("");
  EXPECT_EQ(Load<TextAsset>("card", "a").asset(), "two");
  // The new version takes the place of the old one, which does not stay behind in the cache.
  EXPECT_THAT(CachedFiles(), testing::SizeIs(1));
}

TEST_F(BundleTest, WithoutAManifestTheCacheStillServes) {
  PublishBundle("card", {{"a.txt", "one"}});
  PublishBundle("item", {{"a.txt", "never fetched"}});
  Load<TextAsset>("card", "a");
  // Takes away the manifest. The first bundle was loaded before and is in the cache; the second
  // never was, so it has nothing to fall back on.
  fs::remove(bundleFolder() / "Android");
  StartOn("");
  EXPECT_EQ(Load<TextAsset>("card", "a").asset(), "one");
  EXPECT_THAT(Load<TextAsset>("item", "a").error(), HasSubstr("cannot load the manifest"));
}

TEST_F(BundleTest, AFailedLoadIsReportedAndTriedAgainByTheNext) {
  PublishBundle("card", {{"a.txt", "a"}});
  // Moved and not deleted, so that the very same bytes can come back and still match the manifest.
  fs::rename(bundleFolder() / "card", folder.path() / "away");
  EXPECT_EQ(Load<TextAsset>("card", "a").asset(), std::nullopt);
  std::string error;
  EXPECT_EQ(BundleService::GetLoadedBundle("card", error), nullptr);
  EXPECT_THAT(error, HasSubstr("Android/card"));

  fs::rename(folder.path() / "away", bundleFolder() / "card");
  EXPECT_EQ(Load<TextAsset>("card", "a").asset(), "a");
  EXPECT_NE(BundleService::GetLoadedBundle("card", error), nullptr);
  // A success also clears the message that the earlier failure left in this string.
  EXPECT_EQ(error, "");
}

TEST_F(BundleTest, LoadsAreCountedAndAssetsOutliveTheirBundle) {
  PublishBundle("unit_prefab", {{"Unit.json", PICTURED_TEMPLATE}, {"dot.png", Png()}});
  // This load and the next each add one to the bundle's count, so it takes two unloads to let it
  // go.
  const Template unit = Load<Template>("unit_prefab", "Unit").asset();
  const Sprite dot = Load<Sprite>("unit_prefab", "dot").asset();
  BundleService::UnloadBundle("unit_prefab");
  EXPECT_TRUE(BundleService::IsDownloaded("unit_prefab"));
  BundleService::UnloadBundle("unit_prefab");
  EXPECT_FALSE(BundleService::IsDownloaded("unit_prefab"));
  // The count is already at zero and must not fall below it. At minus one, the load further down
  // would only bring it back to zero.
  BundleService::UnloadBundle("unit_prefab");

  ASSERT_NE(dot, nullptr);
  // The picture inside the template is the same sprite that was loaded by itself, and it still
  // works with the bundle gone.
  EXPECT_EQ(Instantiate(unit).Get<SpriteRenderer>()->sprite, dot);
  Load<Sprite>("unit_prefab", "dot");
  EXPECT_TRUE(BundleService::IsDownloaded("unit_prefab")) << "an unload too many is not held against it";
}

TEST_F(BundleTest, APackagedTemplateFindsItsPicturesInItsFolder) {
  PackageFile("templates/Base.json", PICTURED_TEMPLATE);
  PackageFile("templates/dot.png", Png());
  SceneObject& base = Instantiate(PackagedResources::LoadTemplate("templates/Base"));
  // The template is named after the last part of its path.
  EXPECT_EQ(base.name, "Base");
  EXPECT_EQ(base.Get<SpriteRenderer>()->sprite, PackagedResources::LoadPicture("templates/dot"));
  // A missing template comes back empty, without an exception.
  EXPECT_FALSE(PackagedResources::LoadTemplate("templates/Missing"));
}

TEST_F(BundleTest, NamesThatLeaveTheirFolderAreRefused) {
  // The third name holds two backslashes, which the JSON below reads as one. The fifth is ".." as
  // an address would escape it.
  for (const std::string name : {"../card", "a/b", "a\\\\b", "..", "%2e%2e", ""}) {
    EXPECT_THAT(Load<TextAsset>(name, "a").error(), HasSubstr("no bundle name")) << name;
    const std::string listing =
        R"({"bundles": {")" + name + R"(": {"hash": ")" + Hash128().ToString() + "\"}}}";
    // The hash in this listing is well formed, so the name alone is the reason for the refusal.
    // The last check turns that round, with a good name and a bad hash.
    EXPECT_THROW(AssetBundleManifest::Parse(listing), std::runtime_error) << name;
  }
  EXPECT_THROW(AssetBundleManifest::Parse(R"({"bundles": {"a": {"hash": "../../x"}}})"), std::runtime_error);
}

TEST_F(BundleTest, AnEntryIsUnpackedOnlyUpToALimit) {
  // One byte over the limit, the smallest entry that has to be refused.
  PublishBundle("bomb", {{"huge.txt", std::string(ZipArchive::LARGEST_ENTRY + 1, '0')}});
  const auto load = Load<TextAsset>("bomb", "huge");
  // The bundle itself loads; the error comes only when the asset is asked for, since that is when
  // the entry is unpacked.
  EXPECT_THAT([&] { load.asset(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("too large")));
}

}  // namespace
