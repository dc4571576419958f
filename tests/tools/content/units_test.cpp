/*
 * Compiles one hero from a drawing, a rig, a kind and a behaviour, and reads the JSON that results
 * for the hero and for its twin on the enemy side. The fixture writes a complete set of sources;
 * Compile puts one m_unit row straight into the build, runs AddUnits and the jobs, and keeps the
 * bundles in memory. Hero and Twin read those bundles, so Compile has to come before them. Child
 * and Part then walk the tree of objects and components.
 */
#include "content/steps/units.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/disk.h"
#include "platform/files.h"

namespace content {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::ThrowsMessage;

// The arm hangs on the body but is drawn behind it, and the hat in front of both.
constexpr char FIGURE[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="130"
    data-rig="hopper" data-attack="poke" data-focus="50 40">
  <g id="arm" data-pivot="60 50" data-parent="body"><rect x="60" y="50" width="20" height="10"/></g>
  <g id="body" data-pivot="50 80"><rect x="40" y="40" width="20" height="60"/></g>
  <g id="hat" data-pivot="50 40" data-parent="body"><rect x="40" y="20" width="20" height="20"/></g>
</svg>)";

// Two things here are meant to be left out of the result: the idle clip, which the extending rig
// replaces, and the tail, a bone the figure does not have.
constexpr char PARENT_RIG[] = R"({
  "clips": {"idle": {"times": [0, 1], "bones": {"body": {"x": [0, 5]}}},
            "death": {"times": [0, 1], "bones": {"root": {"alpha": [1, 0]}}}},
  "attacks": {"poke": {"times": [0, 0.1, 0.2, 0.5], "blow": 0.2,
                       "bones": {"arm": {"angle": [0, -10, 30, 0]}, "tail": {"x": [0, 1, 2, 0]}}}}})";

constexpr char RIG[] = R"({"extends": "walker",
  "clips": {"idle": {"times": [0, 2], "bones": {"hat": {"y": [0, -10]}}}}})";

constexpr char KIND[] = R"({"range": 2, "projectile": "Dart",
  "UnitAttackController": {"attackType": "Archer", "happenAttackTime": 0.1},
  "UnitMoveController": {"direction": [1, 0]}, "UnitWeaponShotComponent": {"shotForce": [700, 60]}})";

// Settings merge one by one: this changes the time of the blow and leaves the attackType of the
// kind in place.
constexpr char BEHAVIOUR[] = R"({"extends": "archer", "UnitAttackController": {"happenAttackTime": 0.6},
  "skills": [{"component": "CoinSkillController"}]})";

// Gives null when nothing matches, so a test can ask whether a component is absent. A further
// Child or Part on that null throws, which stops a test at the first missing link of a path.
json Named(const json& list, const char* key, const char* name) {
  const auto found = std::ranges::find_if(list, [&](const json& entry) { return entry.at(key) == name; });
  return found == list.end() ? json() : *found;
}

json Child(const json& object, const char* name) { return Named(object.at("children"), "name", name); }
json Part(const json& object, const char* name) { return Named(object.at("components"), "component", name); }

class UnitCompilerTest : public testing::Test {
 protected:
  UnitCompilerTest() { WriteSources(); }

  void WriteSources() {
    Write("art/figures/tin_man.svg", FIGURE);
    Write("units/rigs/walker.json", PARENT_RIG);
    Write("units/rigs/hopper.json", RIG);
    Write("units/kinds/archer.json", KIND);
    Write("units/kinds/projectile.json", "{}");
    Write("units/effects/Dart.json", "{}");
    Write("units/heroes/TinMan.json", BEHAVIOUR);
    // The stencils hold placeholders in braces, to be filled in for each unit.
    for (std::string stencil : {"card", "skill_icon", "skill_banner"}) {
      Write("units/stencils/" + stencil + ".svg", "<svg width='{x}' height='{rarity}'/>");
    }
  }

  void Write(const std::string& path, const std::string& text) {
    UpdateFile(folder / "content" / path, text);
  }

  // Changes the first place where the text occurs and no other. A text that does not occur makes
  // replace throw, so a case that no longer fits its source cannot pass unnoticed.
  void Edit(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = files::Read(folder / "content" / path);
    Write(path, text.replace(text.find(from), from.size(), to));
  }

  void Compile() {
    Build build(folder / "content", folder / "cache");
    // The row stands in for the table sheets, which are not read here. Its prefab TinMan leads to
    // units/heroes/TinMan.json and art/figures/tin_man.svg, and its number 7 to names such as
    // card_007.png.
    build.tables["m_unit"].push_back({{}, {{"unit_id", "7"}, {"prefab", "TinMan"}, {"rarity", "2"}}});
    AddUnits(build);
    // AddUnits leaves work to the jobs, so the bundles are complete after they have run.
    build.jobs.Run();
    bundles = build.output.bundles();
  }

  json Hero() { return json::parse(bundles["unit_prefab"].at("TinMan.json")); }
  json Twin() { return json::parse(bundles["enemy_prefab"].at("TinManE.json")); }

  ScratchFolder folder;
  std::map<std::string, Output::Files> bundles;
};

TEST_F(UnitCompilerTest, BonesKeepTheirPlaceAndTheirDepth) {
  Compile();
  const json body = Child(Child(Child(Hero(), "Figure"), "root"), "body");
  const json arm = Part(Child(body, "arm"), "SpriteRenderer");

  // A hundred units of the drawing make one in the game, and y points up there. The arm's pivot
  // (60, 50) is 10 to the right of the body's (50, 80) and 30 above it, which gives (0.1, 0.3).
  // The body's own 0.2 puts the root at (50, 100).
  EXPECT_EQ(body["position"], json({0, 0.2}));
  EXPECT_EQ(Child(body, "arm")["position"], json({0.1, 0.3}));
  // The top left corner, but for the clear pixel around the picture.
  EXPECT_NEAR(arm["pivot"][0], 0, 0.07);
  EXPECT_NEAR(arm["pivot"][1], 1, 0.07);
  // Depth follows the order in the drawing and not the parents: the arm comes first in the file,
  // so it lies behind the body it hangs on.
  EXPECT_LT(arm["order"], Part(body, "SpriteRenderer")["order"]);
  EXPECT_GE(Part(Child(body, "hat"), "SpriteRenderer")["order"], Part(body, "SpriteRenderer")["order"]);
}

TEST_F(UnitCompilerTest, TheBlowLandsWithTheDamageAndNothingFollowsDeath) {
  Compile();
  const json animator = Part(Child(Hero(), "Figure"), "Animator");
  const json& states = animator["states"];

  ASSERT_EQ(states["attack"]["tracks"].size(), 1) << "the figure has no tail";
  const json& swing = states["attack"]["tracks"][0];
  EXPECT_EQ(swing["path"], "root/body/arm");
  // The rig strikes at 0.2 but the hero's damage falls at 0.6, so times up to the blow are
  // stretched threefold: 0.1 becomes 0.3 and 0.2 becomes 0.6. What follows keeps its pace: the
  // last 0.3 seconds end at 0.9.
  EXPECT_EQ(swing["times"], json({0, 0.3, 0.6, 0.9}));
  // Angles change their sign because y points down in the drawing and up in the game.
  EXPECT_EQ(swing["values"], json({0, 10, -30, 0}));
  EXPECT_EQ(states["attack"]["length"], 0.9);

  ASSERT_EQ(states["idle"]["tracks"].size(), 1) << "a rig's own clip replaces the inherited one";
  // The hat's -10 turns into 0.1 by the same flip and the scale of a hundred. The inherited body
  // track is gone.
  EXPECT_EQ(states["idle"]["tracks"][0]["values"], json({0, 0.1}));

  // Death has to be final: no state comes after it by itself, and no transition starts from it.
  EXPECT_FALSE(states["death"].contains("next"));
  for (const json& transition : animator["transitions"])
    EXPECT_THAT(transition["from"], Not(Contains("death")));
}

TEST_F(UnitCompilerTest, TheTwinFightsForTheOtherSideWithoutSkills) {
  Compile();
  const json twin = Twin();

  EXPECT_EQ(Hero()["layer"], "PlayerUnit");
  EXPECT_FALSE(Hero().contains("tag"));
  EXPECT_EQ(twin["layer"], "EnemyUnit");
  EXPECT_EQ(twin["tag"], "Enemy");
  EXPECT_EQ(Child(twin, "AttackRange")["layer"], "EnemyAttackRange");
  // The twin is the hero mirrored from left to right: x changes its sign in scale, direction and
  // shot force, while the upward 60 of the shot stays.
  for (const char* child : {"Figure", "AttackRange"}) EXPECT_EQ(Child(twin, child)["scale"], json({-1, 1}));
  EXPECT_EQ(Part(twin, "UnitMoveController")["direction"], json({-1, 0}));
  EXPECT_EQ(Part(twin, "UnitWeaponShotComponent")["shotForce"], json({-700, 60}));
  EXPECT_EQ(Part(twin, "UnitWeaponShotComponent")["weapon"]["layer"], "EnemyWeapon");
  EXPECT_TRUE(Part(twin, "CoinSkillController").is_null());
  EXPECT_FALSE(Part(Hero(), "CoinSkillController").is_null());

  // The enemy bundle carries its own copy of the pictures and the projectile. Cards and skill
  // pictures come once, for the hero.
  EXPECT_THAT(bundles["enemy_prefab"], AllOf(Contains(Key("tin_man.arm.png")), Contains(Key("Dart.json"))));
  EXPECT_THAT(bundles["card"], ElementsAre(Key("card_007.png")));
  EXPECT_THAT(bundles["unit_skill"], ElementsAre(Key("SkillIcon_007.png"), Key("SkillUp_007.png")));
}

TEST_F(UnitCompilerTest, AMistakeNamesItsFile) {
  struct Case {
    const char *file, *from, *to, *message;
  };
  // An arm that is its own parent never reaches the root, and a bone may not take the name root,
  // which is already in use. The message must hold both the reason and the path of the edited
  // file.
  for (Case c : {
           Case{"art/figures/tin_man.svg", "data-parent=\"body\"", "data-parent=\"arm\"", "lead to the root"},
           {"art/figures/tin_man.svg", "id=\"hat\"", "id=\"root\"", "root is taken"},
           {"art/figures/tin_man.svg", "hopper", "flier", "flier.json"},
           {"units/rigs/hopper.json", "[0, -10]", "[0]", "one value for each time"},
           {"units/rigs/hopper.json", "[0, 2]", "[0, 0]", "start at 0 and rise"},
           {"units/rigs/hopper.json", "walker", "hopper", "extends itself"},
           {"units/heroes/TinMan.json", "skills", "skils", "unknown setting skils"},
           {"units/heroes/TinMan.json", "0.6", "\"soon\"", "must be number"},
       }) {
    // Writing all sources again undoes the edit of the case before.
    WriteSources();
    Edit(c.file, c.from, c.to);
    EXPECT_THAT([&] { Compile(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr(c.file), HasSubstr(c.message))));
  }
}

}  // namespace
}  // namespace content
