/*
 * Drives the physics through the frame loop one fixed step at a time and compares the contact
 * callbacks, ray hits and body motion with worked positions. The fixture puts a kinematic body on
 * a root object and its collider on a child, so contacts found by the child's box are also heard
 * by the root. Log components turn callbacks into lines, and taking the lines empties the log, so
 * an expectation covers what happened since the previous one.
 */
#include "engine/physics/physics.h"

#include <array>
#include <limits>

#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ContactLog final : public Component {
 public:
  std::function<void(SceneObject&)> onBegin;

  std::vector<std::string> Take() { return std::exchange(_lines, {}); }

  void ContactBegan(SceneObject& other) override {
    // The line is stored before the hook runs, so a begin is on record even when the hook throws
    // or removes the other object.
    _lines.push_back("begin " + other.name);
    if (onBegin) onBegin(other);
  }
  void ContactStayed(SceneObject& other) override { _lines.push_back("stay " + other.name); }
  void ContactEnded(SceneObject& other) override { _lines.push_back("end " + other.name); }

 private:
  std::vector<std::string> _lines;
};

// A watcher at the origin, whose child's box reaches from x = 0 to x = 2.
class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    // This is the pair of layers the contacts here depend on. Objects on "Other" give none, even
    // when they overlap the box.
    Physics::LetLayersMeet("Range", "Body");
    watcher.Add<RigidBody>().kinematic = true;
    range.layer = "Range";
    auto& box = range.Add<BoxCollider>();
    box.size = {2, 1};
    box.offset = {1, 0};
  }

  static SceneObject& AddBall(std::string name, float x, std::string layer = "Body") {
    SceneObject& ball = AddRoot(std::move(name));
    ball.layer = std::move(layer);
    ball.transform().set_position({x, 0});
    ball.Add<CircleCollider>();
    return ball;
  }

  static void Steps(int count = 1) {
    // The small excess keeps rounding from leaving a frame just short of a step, so one call gives
    // one step. Fifty calls add only 0.00005 s, far less than another step.
    for (int i = 0; i < count; ++i) FrameLoop::Step(Clock::PHYSICS_STEP + 1e-6);
  }

  SceneObject& watcher = AddRoot("watcher");
  SceneObject& range = watcher.AddChild("range");
  ContactLog& log = watcher.Add<ContactLog>();
};

TEST_F(PhysicsTest, AContactBeginsStaysAndEndsForBothSides) {
  // The box ends at x = 2, so a ball at 2.6 must miss and one at 2.4 must touch. That holds for a
  // default radius between 0.4 and 0.6.
  SceneObject& ball = AddBall("ball", 2.6f);
  auto& ball_log = ball.Add<ContactLog>();
  auto& range_log = range.Add<ContactLog>();
  AddBall("ghost", 1, "Other");
  Steps();
  EXPECT_THAT(log.Take(), IsEmpty());

  ball.transform().set_position({2.4f, 0});
  Steps(3);
  // The box now covers -1 to 1 and leaves the ball. The first of the two steps reports the end and
  // the second must report nothing.
  watcher.transform().set_position({-1, 0});
  Steps(2);
  EXPECT_THAT(log.Take(), ElementsAre("begin ball", "stay ball", "stay ball", "end ball"));
  EXPECT_THAT(range_log.Take(), ElementsAre("begin ball", "stay ball", "stay ball", "end ball"));
  EXPECT_THAT(ball_log.Take(), ElementsAre("begin range", "stay range", "stay range", "end range"));
}

TEST_F(PhysicsTest, AContactEndsOnceHoweverTheOtherGoes) {
  const std::function<void(SceneObject&)> ways[] = {
      [](SceneObject& ball) { ball.SetActive(false); },
      [](SceneObject& ball) { ball.Get<Collider>()->set_enabled(false); },
      [](SceneObject& ball) { ball.Get<Collider>()->Destroy(); },
      [](SceneObject& ball) { ball.Destroy(); },
      [](SceneObject& ball) {
        ball.transform().set_position({std::numeric_limits<float>::infinity(), 0});
      },
  };
  // The ball goes away inside the begin callback itself, so no stay may follow. Three steps show
  // that the end is not repeated, and the pointer difference names the failing way by its index.
  for (const auto& go : ways) {
    log.onBegin = go;
    AddBall("ball", 1);
    Steps(3);
    EXPECT_THAT(log.Take(), ElementsAre("begin ball", "end ball")) << &go - ways;
  }
}

TEST_F(PhysicsTest, AHandlerMaySwitchOffItsOwnColliderOrFail) {
  AddBall("first", 1);
  AddBall("second", 1);
  log.onBegin = [&](SceneObject&) {
    // The box is off before the other ball's contact is reported, so one begin and its end are all
    // that is logged. Which ball comes first is left open, hence the prefixes. The exception lands
    // in Faults once and does not stop the end from being delivered.
    range.SetActive(false);
    throw std::runtime_error("slipped");
  };
  Steps(2);
  EXPECT_THAT(log.Take(), ElementsAre(testing::StartsWith("begin"), testing::StartsWith("end")));
  EXPECT_EQ(Faults::Take().size(), 1u);

  log.onBegin = nullptr;
  range.SetActive(true);
  Steps();
  EXPECT_THAT(log.Take(), testing::UnorderedElementsAre("begin first", "begin second"));
}

TEST_F(PhysicsTest, CollidersFollowMirroringAndResizingAndSpareTheirOwnBody) {
  watcher.layer = "Body";
  // This circle overlaps the box of its own child and their layers may meet, yet it gives no
  // contact because both belong to one body.
  watcher.Add<CircleCollider>();
  AddBall("right", 2);
  AddBall("left", -3);
  Steps();
  EXPECT_THAT(log.Take(), ElementsAre("begin right"));
  watcher.transform().set_scale({-1, 1});
  Steps();
  EXPECT_THAT(log.Take(), ElementsAre("end right"));
  const auto box = range.Get<BoxCollider>();
  // Around the offset of 1 the box spans -0.75 to 2.75, which the mirroring turns into -2.75 to
  // 0.75. It now reaches the left ball, and OverlapPoint sees the new size before any step has
  // run.
  box->size.x = 3.5f;
  EXPECT_TRUE(box->OverlapPoint({-2.7f, 0.4f}));
  EXPECT_FALSE(box->OverlapPoint({1, 0}));
  Steps();
  EXPECT_THAT(log.Take(), ElementsAre("begin left"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOnItsLayers) {
  AddBall("far", 9);
  AddBall("near", 6);
  AddBall("ghost", 4, "Other");
  struct Case {
    float x, direction, length;
    std::string hit;
  };
  constexpr std::array<std::string_view, 1> BODIES{"Body"};
  // In the second case the ray stops at x = 5, short of the near ball: the length counts in world
  // units and the direction's own length of 7 does not stretch it. A ray starting inside a ball
  // hits that ball, and a zero direction hits nothing.
  for (const Case& c : {Case{0, 1, 30, "near"},
                        {0, 7, 5, ""},
                        {0, -1, 30, ""},
                        {12, -1, 30, "far"},
                        {6.2f, 1, 30, "near"},
                        {0, 0, 30, ""}}) {
    const auto hit = Physics::Raycast({c.x, 0}, {c.direction, 0}, c.length, BODIES);
    EXPECT_EQ(hit ? hit->object().name : "", c.hit) << c.x << " towards " << c.direction;
  }
}

TEST_F(PhysicsTest, AForceActsForOneStepAndGravityForAll) {
  auto& body = AddRoot("arrow").Add<RigidBody>();
  body.gravityScale = 0;
  body.AddForce({1000, 100});
  // The force acts for one step of 0.02 s, so 1000 gives a speed of 20 at mass 1. Five steps at
  // that speed cover 5 * 0.02 * 20 = 2 units.
  Steps(5);
  EXPECT_FLOAT_EQ(body.velocity.x, 20);
  EXPECT_FLOAT_EQ(body.velocity.y, 2);
  EXPECT_FLOAT_EQ(body.transform().position().x, 2);
  body.gravityScale = 1;
  Steps(50);
  EXPECT_NEAR(body.velocity.y, 2 - 9.81f, 1e-3);
  EXPECT_EQ(watcher.transform().position(), Vec2(0.0f));
}

}  // namespace
