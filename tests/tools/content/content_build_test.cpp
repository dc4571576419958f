/*
 * Runs the content build over small source trees in a scratch folder and opens the results again:
 * zip bundles, the manifest, pictures and SQLite databases. A test lays down sources with Write,
 * calls BuildInto, then looks into a bundle through Bundle and EntryOf or at loose files under
 * out/packaged. Sources, cache and output stay on disk between calls, so a second BuildInto with
 * the same names is a rebuild on top of the first. The test of a single element differs: it asks a
 * Build's renderer directly and writes no output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/build.h"
#include "content/disk.h"
#include "content/steps/pictures.h"
#include "content/steps/plain_files.h"
#include "content/steps/sounds.h"
#include "content/steps/tables.h"
#include "content/steps/texts.h"
#include "data/mapping/sqlite_connection.h"
#include "data/rows/unit_rows.h"
#include "engine/render/picture.h"
#include "platform/bundles/asset_bundle_manifest.h"
#include "platform/bundles/zip_archive.h"
#include "platform/files.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Drawing(const std::string& body, const std::string& attributes = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' " + attributes + ">\n" + body +
         "</svg>";
}

// Colours are compared unpremultiplied, so half transparent white reads as 255, 255, 255, 128 and
// not as 128 in all four.
std::array<int, 4> PixelOf(const std::string& png, int x, int y) {
  const Pixel pixel = Bitmap::FromPng(png).Unpremultiplied().at(x, y);
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

std::string EntryOf(const std::filesystem::path& bundle, const std::string& name) {
  return ZipArchive(bundle).Read(name).value();
}

class ContentBuildTest : public testing::Test {
 protected:
  void Write(const std::string& path, const std::string& text) {
    UpdateFile(folder / "content" / path, text);
  }

  // Runs the steps that need no particular content.
  void BuildInto(const std::string& output, const std::string& cache = "cache") {
    // The Build is new on each call, so what carries over from an earlier one is what lies on
    // disk.
    Build build(folder / "content", folder / cache);
    for (auto step :
         {ReadTables, ReadTexts, AddScripts, AddTerms, AddPackagedFiles, AddPictures, AddEffects}) {
      step(build);
    }
    // The order matters: the steps collect work, the jobs run, and the databases and the text
    // table join after that. Writing comes last, so an exception from any earlier call leaves the
    // output folder as the last good build made it.
    build.jobs.Run();
    AddDatabases(build);
    AddTextTable(build);
    build.output.Write(folder / output);
  }

  // The manifest lies beside the bundles and bears the name of their folder, so Bundle("Android")
  // is the path of the manifest.
  std::filesystem::path Bundle(const std::string& name, const std::string& output = "out") const {
    return folder / output / "production-v1/Android" / name;
  }

  ScratchFolder folder;
};

TEST_F(ContentBuildTest, EverySourceReachesItsPlaceAndTheManifestDescribesIt) {
  Write("art/bg/Forest.svg", Drawing("<rect width='20' height='10' fill='#1f3'/>"));
  Write("art/ui/theme/panel.svg", Drawing("", "data-density='1.5' data-border='1 2 3 4.5'"));
  Write("waves/main/first.csv", "wave\n");
  Write("terms/version.txt", "2\n");
  Write("packaged/store/products.json", "[]");
  // One sheet tries several rules of the format at once: CRLF line ends, a comment line that gives
  // no row, a comma and a line break inside quotes, and a doubled quote that stands for one.
  Write("texts/units.csv", "key,ja\r\n# a comment\r\nA,\"一,\"\"二\"\"\n三\"\r\n");
  BuildInto("out");

  // At two pixels per unit the 20 by 10 drawing is 40 by 20 pixels, and this is its last one. The
  // short colour #1f3 is #11ff33, or 17, 255, 51.
  EXPECT_THAT(PixelOf(EntryOf(Bundle("bg_forest"), "Forest.png"), 39, 19), ElementsAre(17, 255, 51, 255));
  EXPECT_EQ(EntryOf(Bundle("stage"), "first.txt"), "wave\n");
  EXPECT_EQ(EntryOf(Bundle("tos"), "version.txt"), "2");
  EXPECT_EQ(files::Read(folder / "out/packaged/store/products.json"), "[]");
  // A density of 1.5 makes 30 by 15 pixels out of 20 by 10 units, while the sprite keeps its size
  // in units. The last of the four border numbers is the bottom one.
  const Sprite panel = Picture::FromPng("panel", files::Read(folder / "out/packaged/ui/theme/panel.png"));
  EXPECT_EQ(panel->pixelSize(), glm::ivec2(30, 15));
  EXPECT_EQ(panel->size(), Vec2(20, 10));
  EXPECT_EQ(panel->border().bottom, 4.5f);
  EXPECT_EQ(files::Read(folder / "out/packaged/texts.json"),
            R"({"texts":[{"key":"A","text":["一,\"二\"\n三"]}]})");

  const auto manifest = AssetBundleManifest::Parse(files::Read(Bundle("Android")));
  // client_data is listed although no table was written: the master database is there even without
  // rows.
  EXPECT_THAT(manifest.GetAllAssetBundles(), ElementsAre("bg_forest", "client_data", "stage", "tos"));
  for (const std::string& name : manifest.GetAllAssetBundles()) {
    EXPECT_EQ(manifest.GetAssetBundleHash(name), Hash128::Of(files::Read(Bundle(name)))) << name;
  }
}

TEST_F(ContentBuildTest, ATextSourceReadsTheSameWithAByteOrderMarkInFront) {
  // The mark is a string of its own because a hex escape takes in all hex digits that follow it:
  // in one literal, the 9 or the b of the texts below would become part of the last byte.
  const std::string mark = "\xef\xbb\xbf";
  Write("waves/main/first.csv", mark + "9\n");
  Write("stories/tale.txt", mark + "bg\n");
  Write("terms/version.txt", mark + "2\n");
  Write("texts/units.csv", mark + "key,ja\nA,一\n");
  Write("tables/m_unit.csv", mark + "unit_id,cost\n7,3\n");
  BuildInto("out");

  EXPECT_EQ(EntryOf(Bundle("stage"), "first.txt"), "9\n");
  EXPECT_EQ(EntryOf(Bundle("story"), "tale.txt"), "bg\n");
  EXPECT_EQ(EntryOf(Bundle("tos"), "version.txt"), "2");
  EXPECT_EQ(files::Read(folder / "out/packaged/texts.json"), R"({"texts":[{"key":"A","text":["一"]}]})");
  // The database is an entry of a zip archive, and a connection opens a path, so the bytes go to a
  // file first.
  UpdateFile(folder / "master", EntryOf(Bundle("client_data"), "client_data.bytes"));
  EXPECT_EQ(SQLiteConnection(folder / "master", SQLiteConnection::Access::ReadOnly).Get<MstUnit>(7).cost, 3);
}

TEST_F(ContentBuildTest, TheGameReadsTheRowsThatWereWrittenWithDefaultsForTheRest) {
  // The columns stand in another order than unit_id first, and the empty cost cell must not stop
  // the row from loading. Tables named m_ are read back from the client_data bundle, and
  // t_user_unit from the loose user_data.sqlite.
  Write("tables/m_unit.csv", "prefab,unit_id,cost\nRecruit,7,\n");
  Write("tables/t_user_unit.csv", "unit_id,num\n7,3\n");
  BuildInto("out");

  UpdateFile(folder / "master", EntryOf(Bundle("client_data"), "client_data.bytes"));
  EXPECT_EQ(SQLiteConnection(folder / "master", SQLiteConnection::Access::ReadOnly).Get<MstUnit>(7).prefab,
            "Recruit");
  const auto owned =
      SQLiteConnection(folder / "out/packaged/user_data.sqlite", SQLiteConnection::Access::ReadOnly)
          .Get<TblUserUnit>(7);
  EXPECT_EQ(owned.num, 3);
  // The sheet has no unit_level column, so this 1 is a default.
  EXPECT_EQ(owned.unit_level, 1);
}

TEST_F(ContentBuildTest, TheSameSourcesGiveTheSameBytes) {
  Write("art/item/item_1.svg", Drawing("<circle r='8'/>"));
  Write("tables/m_unit.csv", "unit_id\n7\n");
  Write("sound/effects/a.sox", "[Hit]\nsynth 0.1 whitenoise gain -20\nnotes 8 c\n");
  BuildInto("out");
  // The second build gets a cache of its own; with the first one it could hand back stored results
  // and prove nothing about drawing or playing them again.
  BuildInto("again", "another cache");

  // The manifest holds a hash of each bundle, so equal manifests stand for equal bundles. The
  // sound is a loose file outside them and is compared by itself; it contains noise, which has to
  // come out the same both times.
  for (const char* file : {"production-v1/Android/Android", "packaged/sound/se/Hit.ogg"}) {
    EXPECT_EQ(files::Read(folder / "out" / file), files::Read(folder / "again" / file)) << file;
  }
}

TEST_F(ContentBuildTest, ARebuildFollowsReferencesAndDropsWhatIsGone) {
  // A gradient with a single stop paints one plain colour, so the pixel read later is exactly the
  // colour given here.
  const auto paint = [](const std::string& colour) {
    return Drawing("<linearGradient id='coat'><stop stop-color='" + colour + "'/></linearGradient>");
  };
  Write("art/parts/paint.svg", paint("#f00"));
  Write("art/parts/shapes.svg",
        Drawing("<rect id='box' width='9' height='9' fill='url(parts/paint.svg#coat)'/>"));
  Write("art/item/box.svg", Drawing("<use href='parts/shapes.svg#box'/>"));
  Write("stories/opening.txt", "end");
  BuildInto("out");
  EXPECT_THAT(PixelOf(EntryOf(Bundle("item"), "box.png"), 4, 4), ElementsAre(255, 0, 0, 255));

  // box.svg refers to shapes.svg, which refers to paint.svg. Just the far end of that chain
  // changes, so a cache that looked at box.svg alone would still give red.
  Write("art/parts/paint.svg", paint("#00f"));
  std::filesystem::remove(folder / "content/stories/opening.txt");
  BuildInto("out");
  EXPECT_THAT(PixelOf(EntryOf(Bundle("item"), "box.png"), 4, 4), ElementsAre(0, 0, 255, 255));
  // The removed text was the one story, so the whole bundle has to go, even though the first build
  // left it in this same folder.
  EXPECT_FALSE(std::filesystem::exists(Bundle("story")));
  EXPECT_EQ(ListFiles(folder / "cache").size(), 2u);
}

TEST_F(ContentBuildTest, EqualFilesShareTheirSpaceUntilOneChanges) {
  Write("packaged/a", "same");
  Write("packaged/b/c", "same");
  BuildInto("out");
  EXPECT_TRUE(std::filesystem::equivalent(folder / "out/packaged/a", folder / "out/packaged/b/c"));

  // Both names lead to one file on disk by now. Writing the new text into it in place would change
  // b/c as well, so the shared file has to be replaced for the name that differs.
  Write("packaged/a", "changed");
  BuildInto("out");
  EXPECT_EQ(files::Read(folder / "out/packaged/a"), "changed");
  EXPECT_EQ(files::Read(folder / "out/packaged/b/c"), "same");
}

TEST_F(ContentBuildTest, OneElementIsDrawnAloneAndKnowsWhereItStood) {
  const Svg figure(Drawing("<rect width='20' height='10'/><g id='arm' transform='translate(5 2)'>"
                           "<rect width='4' height='3' fill='#fff' opacity='0.5'/></g>"),
                   "figure.svg");
  const Build build(folder / "content", folder / "cache");
  // The same request is made twice, so a picture that comes from the cache must carry the same
  // place and pixels as one just drawn.
  for (const char* source : {"drawn", "cached"}) {
    const Rendering arm = build.renderer.Render(figure, {.element = "arm", .trim = true});
    // The arm covers 4 by 3 units from (5, 2). Trimming leaves half a unit clear on all sides: 5 -
    // 0.5, 2 - 0.5, 4 + 1 and 3 + 1. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_THAT((std::array{arm.left, arm.top, arm.width, arm.height}), ElementsAre(4.5, 1.5, 5, 4))
        << source;
    EXPECT_THAT(PixelOf(arm.png, 3, 3), ElementsAre(255, 255, 255, 128)) << source;
    // This pixel lies in the clear margin. The large rectangle behind the arm would make it black
    // if it were drawn too.
    EXPECT_THAT(PixelOf(arm.png, 0, 3), ElementsAre(0, 0, 0, 0)) << source;
  }
}

TEST_F(ContentBuildTest, AMistakeIsNamedWithItsPlaceAndLeavesTheLastBuild) {
  struct Case {
    std::string file, text, message;
  };
  const Case cases[] = {
      {"tables/m_unit.csv", "unit_id,cost\n7,cheap\n", "m_unit.csv:2: cost must be a whole number"},
      {"tables/m_unit.csv", "unit_id,cost\n7,3000000000\n", "m_unit.csv:2: cost is out of range"},
      {"tables/m_unit.csv", "unit_id\n7\n\n7\n", "m_unit.csv:4: UNIQUE"},
      {"tables/m_unit.csv", "unit_id,price\n7,1\n", "m_unit.csv:2: m_unit has no column price"},
      {"tables/m_unit.csv", "unit_id,cost\n7\n", "m_unit.csv:2: 1 cells for 2 columns"},
      {"tables/m_unit.csv", "cost\n1\n", "m_unit.csv:2: unit_id is empty"},
      {"tables/m_units.csv", "unit_id\n7\n", "m_units.csv:2: there is no table m_units"},
      {"tables/t_user_unit.csv", "unit_id,is_new\n7,2\n", "t_user_unit.csv:2: is_new is out of range"},
      {"texts/a.csv", "key,ja\nA,\"one\ntwo\"\nA,three\n", "a.csv:4: A is already given"},
      {"texts/a.csv", "key,ja\nA,\"one\n", "a.csv:2: a quote is never closed"},
      {"art/item/a.svg", Drawing("<g>"), "a.svg:2: "},
      {"art/item/a.svg", Drawing("<use href='parts/b.svg#c'/>"), "a.svg:2: there is no art/parts/b.svg"},
      {"art/item/a.svg", Drawing("<use href='item/a.svg#c'/>"), "a.svg:2: art/item/a.svg has no #c"},
      {"art/item/a.svg", Drawing("", "data-border='1 2'"), "a.svg:1: data-border must hold 4"},
      {"sound/effects/a.sox", "\n[Hit]\nsynth 0.1 $saw\n", "a.sox:3: $saw is not defined"},
      {"sound/effects/a.sox", "\n[Hit]\nsynth 0.1 sine gain 9\n", "a.sox:2: sox WARN"},
      {"sound/effects/a.sox", "\n[Hit]\nsynth 0.1 sine 440 vol 0\n", "a.sox:2: Hit makes no sound"},
      {"sound/effects/a.sox", "\n[BLANK]\nsynth 0.1 sine 440\n", "a.sox:2: BLANK must be silent"},
  };
  BuildInto("out");
  const std::string manifest = files::Read(Bundle("Android"));
  // A good change waits beside each bad source. A build that wrote anything would add the story
  // bundle and change the manifest, so an equal manifest shows that the output was left alone.
  Write("stories/new.txt", "end");
  for (const Case& mistake : cases) {
    Write(mistake.file, mistake.text);
    EXPECT_THAT([&] { BuildInto("out"); }, ThrowsMessage<std::exception>(HasSubstr(mistake.message)));
    EXPECT_EQ(files::Read(Bundle("Android")), manifest) << mistake.message;
    // Without this, the next case would still meet the mistake of this one.
    std::filesystem::remove(folder / "content" / mistake.file);
  }
}

}  // namespace
}  // namespace content
