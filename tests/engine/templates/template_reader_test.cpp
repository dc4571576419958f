/*
 * Reads JSON text into templates, then checks the objects made from them, the messages for refused
 * documents, and how randomly damaged text fares. The fixture registers a reader for a component
 * of its own and answers, from memory, the two questions a document can raise: which picture or
 * which other document has this name. The tests go through Read, which calls the template "Test",
 * so that word is both the name of the copies and the start of the error paths.
 */
#include "engine/templates/template_reader.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_readers.h"
#include "support/engine_test.h"

namespace {

// Holds a template in a field, so that a document can refer to another document by name.
class Launcher final : public Component {
 public:
  Template shot;
  // The puppet's document leaves this field out, so the value has to survive the reading.
  int count = 7;
};

// The animator's track finds its object by the path "body/arm", which has to match the names of
// the nested children. The body is mirrored by its scale, which the test of positions relies on.
constexpr std::string_view PUPPET = R"({
  "tag": "Enemy", "layer": "Body", "position": [1, 2],
  "components": [
    {"component": "CircleCollider", "radius": 0.75, "enabled": false},
    {"component": "Launcher", "shot": "Spark"},
    {"component": "Animator", "start": "rest", "transitions": [{"to": "blow", "trigger": "go"}], "states": {
      "rest": {"loop": true},
      "blow": {"next": "rest", "events": [{"time": 0.1, "name": "Blow"}], "tracks": [
        {"path": "body/arm", "property": "rotation", "times": [0, 0.2], "values": [0, 60], "ease": "Smooth"}]}}}],
  "children": [{"name": "body", "scale": [-1, 1], "children": [
    {"name": "arm", "active": false,
     "components": [{"component": "SpriteRenderer", "picture": "dot", "order": 3, "color": "#ff000080"}]}]}]
})";

class TemplateReaderTest : public EngineTest {
 protected:
  TemplateReaderTest() {
    ComponentReaders::current().Add<Launcher>("Launcher", [](ComponentFields<Launcher>& fields) {
      fields.Required("shot", &Launcher::shot);
      fields.Optional("count", &Launcher::count);
    });
  }

  Template Read(std::string_view json) const {
    // A name other than "dot" gives null, which the reader reports as an unknown name.
    const auto picture = [&](const std::string& name) { return name == "dot" ? dot : nullptr; };
    const auto document = [](const std::string& name) -> std::optional<std::string> {
      // This document launches itself, so following its references would never end. The reader has
      // to stop at some depth, with "nested too deeply".
      if (name == "Loop") return R"({"components": [{"component": "Launcher", "shot": "Loop"}]})";
      if (name != "Spark") return std::nullopt;
      return R"({"components": [{"component": "ParticleSystem", "picture": "dot", "lifetime": [1, 2]}]})";
    };
    return ReadTemplate("Test", json, {picture, document});
  }

  const Sprite dot = Picture::FromBitmap("dot", Bitmap(glm::ivec2(1)));
};

TEST_F(TemplateReaderTest, BuildsWhatTheDocumentDescribes) {
  const Template puppet = Read(PUPPET);
  // The first copy is changed before the second is made. If copies shared a component with each
  // other or with the template, the second would show 9 and not 0.75.
  Instantiate(puppet).Get<CircleCollider>()->radius = 9;
  SceneObject& copy = Instantiate(puppet);
  EXPECT_EQ(copy.name + copy.tag + copy.layer, "TestEnemyBody");
  EXPECT_EQ(copy.Get<CircleCollider>()->radius, 0.75f);
  EXPECT_FALSE(copy.Get<CircleCollider>()->enabled());
  EXPECT_EQ(copy.Get<Animator>()->state(), "rest");

  const auto arm = copy.Find("body/arm");
  EXPECT_FALSE(arm->activeSelf());
  // The arm adds no offset, the body's scale turns (1, 0) into (-1, 0), and the root's position
  // (1, 2) moves that to (0, 2).
  EXPECT_EQ(arm->transform().localToWorld()({1, 0}), Vec2(0, 2));
  EXPECT_EQ(arm->Get<SpriteRenderer>()->sprite, dot);
  // The last pair of hex digits is the opacity: 80 in hex is 128.
  EXPECT_EQ(arm->Get<SpriteRenderer>()->color, Color::Bytes(255, 0, 0, 128));

  EXPECT_EQ(copy.Get<Launcher>()->count, 7);
  SceneObject& spark = Instantiate(copy.Get<Launcher>()->shot);
  EXPECT_EQ(spark.name, "Spark");
  EXPECT_EQ(spark.Get<ParticleSystem>()->settings.lifetime.max, 2);
}

TEST_F(TemplateReaderTest, AnErrorNamesItsPlace) {
  // The argument is the component's quoted name with any further fields behind it, so that
  // "RigidBody", "mass": 0 lands inside one component object.
  const auto with = [](std::string component) {
    return R"({"components": [{"component": )" + component + "}]}";
  };
  // Each document is paired with a piece of the message it must cause. Where the piece starts with
  // "Test", the path to the faulty place is checked too.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "Test: "},
      {std::string(200000, '[') + std::string(200000, ']'), "Test: expected an object"},
      {R"({"children": [{"nmae": "x"}]})", "Test.children[0].nmae: unknown field"},
      {R"({"position": []})", "two numbers"},
      {R"({"rotation": 1e300})", "Test.rotation: expected a number from"},
      {with(R"("Teapot")"), "unknown name \"Teapot\""},
      {with(R"("BoxCollider")"), "Test.components[0]: \"size\" is missing"},
      {with(R"("SpriteRenderer", "picture": "gone")"), "picture: unknown name"},
      {with(R"("RigidBody", "mass": 0)"), "mass"},
      {with(R"("Launcher", "shot": "Gone")"), "shot: unknown name"},
      {with(R"("Launcher", "shot": {})"), "needs a name"},
      {with(R"("Launcher", "shot": "Loop")"), "nested too deeply"},
      {with(R"("Animator", "states": {})"), "needs a state"},
      {with(R"("Animator", "states": {"a": {"next": "b"}})"), "no animator state \"b\""},
      {with(
           R"("Animator", "states": {"a": {"tracks": [{"property": "x", "times": [1, 0], "values": [0, 0]}]}})"),
       "in order of time"},
      {with(
           R"("Animator", "states": {"a": {"tracks": [{"path": "leg", "property": "x", "times": 0, "values": 0}]}})"),
       "no object at \"leg\""},
  };
  for (const auto& error : cases) {
    EXPECT_THAT([&] { Read(error.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(error.second)));
  }
}

TEST_F(TemplateReaderTest, ADamagedDocumentIsRefusedOrPlays) {
  // Digits, signs and the characters of JSON's structure, which are likelier than random bytes to
  // give text that still parses but means something else.
  constexpr std::string_view DAMAGE = "0129-e.\"[]{}, x";
  // The fixed seed makes each run damage the same places, so a failure can be repeated.
  Random::Seed(1);
  int accepted = 0;
  for (int i = 0; i < 2000; ++i) {
    std::string text(PUPPET);
    text[Random::Range(0, static_cast<int>(text.size()))] =
        DAMAGE[Random::Range(0, static_cast<int>(DAMAGE.size()))];
    Template damaged;
    // Only a runtime_error counts as a refusal. An exception of another kind leaves the loop and
    // fails the test.
    try {
      damaged = Read(text);
    } catch (const std::runtime_error&) {
      continue;
    }
    ++accepted;
    SceneObject& copy = Instantiate(damaged);
    // Sets off the move from "rest" to "blow", the state with the event and the track, so that
    // damaged values there are played and not just read.
    copy.Get<Animator>()->SetTrigger("go");
    copy.Destroy(0.3f);
    Frames();
    Animator::PoseAllForDrawing();
  }
  // If every damaged text were refused, the loop would pass without playing a single copy.
  EXPECT_GT(accepted, 0);
}

}  // namespace
