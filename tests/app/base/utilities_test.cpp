/*
 * Checks the small helpers under the app: time and number texts, version parsing, placeholder
 * filling, zipping, pooled lists, singletons and localized texts. The tests on UtilitiesTest call
 * plain functions with fixed input, several of them through tables of input and expected output.
 * Those on ShellTest run inside the engine fixture, because they build scene objects, load a scene
 * or take lists from the pool.
 */
#include "app/base/big_integer_helper.h"
#include "app/base/collection_utility.h"
#include "app/base/game_utils.h"
#include "app/base/localize_services.h"
#include "app/base/number_text.h"
#include "app/base/object_pool.h"
#include "app/base/total_time_store.h"
#include "app/base/version_utility.h"
#include "support/engine_test.h"

namespace {

// Rounding would give 46 hundredths for 75.456, and would carry 3599.999 over to a full 60
// minutes.
TEST(UtilitiesTest, TimesAreCutNotRounded) {
  EXPECT_EQ(GameUtils::toTimeFormat(75.456f), "01'15\"45");
  EXPECT_EQ(GameUtils::toTimeFormat(3599.999f), "59'59\"99");
  EXPECT_EQ(GameUtils::toTimeFormat(6000), "100'00\"00");
  EXPECT_EQ(GameUtils::toTimeFormat3(5), "000'05\"00");
  EXPECT_EQ(FloatExtention::toTimeString(UNSET_BEST_TIME), "00'00\"00");
}

TEST(UtilitiesTest, VersionsParseLenientlyAndCompareByField) {
  // Empty fields are dropped and whatever follows the third number is ignored, so "1..2.3.x" is
  // still 1.2.3. A field that is one above the largest 32-bit int gives no version instead of
  // wrapping.
  const std::pair<const char*, std::optional<VersionInfo>> cases[] = {
      {"1.2.3", {{1, 2, 3}}}, {"1..2.3.x", {{1, 2, 3}}}, {" 1. +2.-3", {{1, 2, -3}}}, {"1.2", {}}, {"", {}},
      {"1.2.x", {}},          {"1.2.2147483648", {}},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(VersionUtility::GetVersion(text), version) << text;
  // Compared as text, "1.9.9" would come after "1.10.0".
  EXPECT_TRUE((VersionInfo{1, 10, 0}).IsNewerThan({1, 9, 9}));
  EXPECT_FALSE((VersionInfo{1, 2, 3}).IsNewerThan({1, 2, 3}));
}

TEST(UtilitiesTest, PlaceholdersTakeNumberPatterns) {
  // The third argument has more digits than a double can hold; a detour through one would print
  // 100,000,000,000,000,000.
  const FormatArgument arguments[] = {7, 0.25, 99'999'999'999'999'999, "剣"};
  const std::pair<const char*, const char*> cases[] = {
      {"{3}を{0}本", "剣を7本"},
      {"{0:00} {0:0.0} {0:#.##}", "07 7.0 7"},
      {"{1} {1:0.0} {1:#.##}", "0.25 0.3 .25"},
      {"{1:0.#%}", "25%"},
      {"{{{0}}}", "{7}"},
      {"{2:#,0}", "99,999,999,999,999,999"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(FormatText(text, arguments), filled);
  for (const char* text : {"{4}", "{x}", "{0"})
    EXPECT_THROW(FormatText(text, arguments), std::invalid_argument);
  for (const char* text : {"nan", "inf", "1x", "+-1", ""}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(UtilitiesTest, BigNumbersGetALetterForEachThousand) {
  EXPECT_EQ(BigIntegerHelper::ToGameString(999), "999");
  EXPECT_EQ(BigIntegerHelper::ToGameString(1234567), "1.23B");
  // 1000 to the 2nd power is B and to the 27th is BA, not AA: the letters count like base 26
  // digits in which A is zero.
  EXPECT_EQ(BigIntegerHelper::ToGameString(BigIntegerHelper::Pow(1000, 27)), "1.00BA");
}

TEST(UtilitiesTest, ZipNeverReadsPastAShortSecondSequence) {
  std::vector<int> three{1, 2, 3}, two{0, 0};
  for (auto [to, from] : CollectionUtility::Zip(two, three)) to = from;
  EXPECT_THAT(two, testing::ElementsAre(1, 2));
  // Index 2 exists in the first sequence but not in the second, so the access has to throw.
  EXPECT_THROW(CollectionUtility::Zip(three, two)[2], std::out_of_range);
}

using ShellTest = EngineTest;

TEST_F(ShellTest, PooledListsComeBackEmpty) {
  auto list = ListPool<int>::Get();
  const auto* address = list.get();
  list->push_back(1);
  ListPool<int>::Release(std::move(list));
  list = ListPool<int>::Get();
  // The same address proves that the released list was handed out again, not a new one.
  EXPECT_EQ(list.get(), address);
  EXPECT_TRUE(list->empty());
}

class Service final : public PersistentSingletonComponent<Service> {};

TEST_F(ShellTest, SceneSingletonsGoWithTheirSceneAndPersistentOnesStay) {
  EXPECT_FALSE(TotalTimeStore::instance());
  AddRoot("store").Add<TotalTimeStore>();
  EXPECT_TRUE(TotalTimeStore::instance());
  // Asking for a persistent singleton creates it when there is none, while the store above had to
  // be added by hand.
  const Ref<Service> first = Service::instance();

  Scenes::Register("Next", [](Scene& scene) { scene.Add("late").Add<Service>(); });
  Scenes::Load("Next");
  Frames();
  EXPECT_FALSE(TotalTimeStore::instance());
  ASSERT_TRUE(first);
  EXPECT_EQ(Service::instance(), first);
  // The object "late" stays, but its Service has given way to the one that was there first.
  EXPECT_FALSE(Scenes::Find("late")->Get<Service>());
}

TEST_F(ShellTest, TheLaterTextWinsAndAMissingOneIsEmpty) {
  Instantiate({"Texts", [](SceneObject& object) {
                 auto& services = object.Add<LocalizeServices>();
                 services.lang = LocalizeServices::Lang::En;
                 // B has only its first text, so asking for it in English gives an empty string,
                 // not the Japanese one.
                 services.texts = {TextData::FromJson(R"({"texts":[{"key":"A","text":["一","one"]}]})"),
                                   {{{"A", {"壱", "first"}}, {"B", {"二"}}}}};
               }});
  EXPECT_EQ(LocalizeServices::instance()->GetText("A"), "first");
  EXPECT_EQ(LocalizeServices::instance()->GetText("B"), "");
}

}  // namespace
