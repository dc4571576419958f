/*
 * Checks how asset ids lead to bundles, how templates and cards get into the shared caches, and
 * which bundles stay loaded afterwards. The fixture publishes small bundles before it initialises
 * the loader, then the tests request assets, let frames pass and look at the caches, the progress
 * reports and the held bundles. The caches are static, so what one step stores is visible to the
 * next until ClearCache is called.
 */
#include "data/assets/asset_bundle_loader.h"
#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/assets/unit_data_cache_store.h"
#include "engine/canvas/image.h"
#include "platform/files.h"
#include "support/platform_test.h"

namespace {

using Names = AssetBundleNameHelper;
using Store = UnitDataCacheStore;

// Card ids are padded to three digits but item ids are not. The bundle name may come from the
// asset's name in lower case, and a story name starting with "tutorial" gets a bundle of its own.
TEST(AssetNamesTest, IdsAndNamesChooseTheirBundles) {
  const std::pair<AssetBundleLoaderArguments, AssetBundleLoaderArguments> cases[] = {
      {Names::ToUnitCard(5), {"card", "card_005"}},
      {Names::ToSkillIconEffect(1234), {"unit_skill", "SkillIcon_1234"}},
      {Names::ToGashaImage("Pickup_A"), {"gasha_pickup_a", "Pickup_A"}},
      {Names::ToStoryTexture("tutorial_2"), {"story_tutorial", "tutorial_2"}},
      {Names::ToStoryTexture("Char_01"), {"story_bg", "Char_01"}},
      {Names::ToBattleBackground("Forest"), {"bg_forest", "Forest"}},
      {Names::ToItemImage(5), {"item", "item_5"}},
  };
  for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted) << wanted.assetName;
}

class AssetsTest : public PlatformTest {
 protected:
  AssetsTest() {
    const std::string png = files::Read(Platform::DefaultContentFolder() / "packaged/ui/theme/rounded.png");
    PublishBundle("card", {{"card_001.png", png}});
    PublishBundle("item", {{"item_1.png", png}});
    PublishBundle("unit_prefab", {{"Knight.json", "{}"}});
    PublishBundle("enemy_prefab", {{"Slime.json", "{}"}});
    AssetBundleLoader::Initialize();
    Frames(3);
  }

  static bool IsHeld(const std::string& bundle) { return BundleService::IsDownloaded(bundle); }
};

// What a loading overlay is told.
class ProgressLog final : public Component, public ILoadingProgressView {
 public:
  void UpdateProgress(const std::string& message, float progress) override {
    reports.emplace_back(message, progress);
  }

  std::vector<std::pair<std::string, float>> reports;
};

TEST_F(AssetsTest, BundleAddressesHaveOneSlashBetweenTheirParts) {
  const std::string url = AssetBundleLoader::GetAssetBundleUrl("card");
  EXPECT_THAT(url, testing::EndsWith("/production-v1/Android/card"));
  // The search starts three characters past "://", so the scheme's own slashes do not count.
  EXPECT_EQ(url.find("//", url.find("://") + 3), std::string::npos) << url;
}

TEST_F(AssetsTest, EnemiesAreLoadedOnceAndTheProgressCountsOnlyTheLoads) {
  auto& progress = AddRoot("Loading").Add<ProgressLog>();
  Finish(Store::CacheEnemyPrefab({"Slime", "Slime", "Missing"}, &progress));
  EXPECT_TRUE(Store::enemyPrefabCache().at("Slime"));
  EXPECT_FALSE(Store::enemyPrefabCache().at("Missing")) << "a missing template is stored as none";
  using Report = std::pair<std::string, float>;
  // Progress is the loads done so far over the three requests, reported before each. The second
  // Slime is already cached and adds nothing, so 1/3 appears twice.
  const Report first{"敵データ取得中", 0}, later{"敵データ取得中", 1 / 3.0f};
  EXPECT_THAT(progress.reports, testing::ElementsAre(first, later, later));
  EXPECT_TRUE(IsHeld("enemy_prefab")) << "the battle goes on loading enemies from it";

  Store::ClearCache(Store::DataType::Card);
  EXPECT_EQ(Store::enemyPrefabCache().size(), 2u);
  Store::ClearCache(Store::ALL_BUT_CARDS);
  EXPECT_TRUE(Store::enemyPrefabCache().empty());
}

TEST_F(AssetsTest, CachingKeepsTheAssetsAndReleasesTheBundles) {
  // Twelve copies of one unit share a single card and prefab. Unit 2 has neither: the card cache
  // leaves it out, while the prefab cache keeps an empty entry.
  std::vector<MstUnit> units(12, {.unit_id = 1, .prefab = "Knight"});
  units.push_back({.unit_id = 2, .prefab = "Missing"});
  Finish(Store::CacheUnitData(units, Store::DataType::Card | Store::DataType::Prefab));

  EXPECT_TRUE(Store::cardCache().at(1));
  EXPECT_FALSE(Store::cardCache().contains(2));
  EXPECT_TRUE(Store::prefabCache().at("Knight"));
  EXPECT_FALSE(Store::prefabCache().at("Missing"));
  EXPECT_FALSE(IsHeld("card") || IsHeld("unit_prefab"));

  auto& progress = AddRoot("Loading").Add<ProgressLog>();
  Finish(
      Store::CacheUnitData({units[0], units[0]}, Store::DataType::Card | Store::DataType::Prefab, &progress));
  using Report = std::pair<std::string, float>;
  // Here cached units count as well, and the report follows the step: 1/2, then 2/2.
  EXPECT_THAT(progress.reports,
              testing::ElementsAre(Report{"ユニットデータ取得中", 0.5f}, Report{"ユニットデータ取得中", 1}));

  Store::ClearCache(Store::ALL_BUT_CARDS);
  EXPECT_EQ(Store::cardCache().size(), 1u);
  EXPECT_TRUE(Store::prefabCache().empty());
}

TEST_F(AssetsTest, OnlyTheLatestRequestSetsThePictureAndOnlyOwnLoadsAreReleased) {
  // Loaded outside the component, so this bundle is held before the component asks for it.
  AssetBundleLoader::LoadAssetAsync<Sprite>(Names::ToItemImage(1));
  Frames(3);
  SceneObject& row = AddRoot("Row");
  const Image& image = row.Add<Image>();
  auto& loader = row.Add<AssetBundleSpriteLoader>();

  loader.StartLoadAssetBundle(Names::ToUnitCard(1));
  Frames();
  EXPECT_FALSE(loader.isDone());
  loader.StartLoadAssetBundle(Names::ToItemImage(1));
  // The bundle is already there, so the picture is set within the call, while the card is still
  // loading.
  ASSERT_TRUE(image.sprite);
  const Sprite item = image.sprite;
  // Time for the overtaken card request to finish; its result must not replace the picture.
  Frames(5);
  EXPECT_EQ(image.sprite, item);

  row.Destroy();
  Frames();
  // Destroying the row releases the card bundle that its loader fetched, but not the one the test
  // had loaded itself.
  EXPECT_TRUE(IsHeld("item"));
  EXPECT_FALSE(IsHeld("card"));
}

}  // namespace
