/*
 * Records the order in which scene objects receive their handlers and compares it with the
 * expected list. A probe component logs each handler the test asked for and then runs a hook,
 * through which a test can look around or throw in the middle of a phase. The tests step whole
 * frames, because starting, loading and destroying are put off to fixed points within them. Layout
 * of rectangles and reuse of pooled objects are checked on the same fixture.
 */
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/routines/streams.h"
#include "engine/scene/template_pool.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Log = std::vector<std::string>;

// Writes down each handler as "<object>.<handler>", and then does whatever the test hung on it.
class Probe final : public Component {
 public:
  // The set of names is copied but the log is shared. A test must therefore fill the set before it
  // adds a probe, while lines from all its probes land in one list.
  explicit Probe(Log& log, std::set<std::string> heard) : _log(log), _heard(std::move(heard)) {}

  std::map<std::string, std::function<void()>> on;

 private:
  void Created() override { Note("Created"); }
  void Started() override { Note("Started"); }
  void Enabled() override { Note("Enabled"); }
  void Disabled() override { Note("Disabled"); }
  void Destroyed() override { Note("Destroyed"); }
  void PhysicsStep() override { Note("PhysicsStep"); }
  void Frame() override { Note("Frame"); }
  void LateFrame() override { Note("LateFrame"); }
  void Paused(bool) override { Note("Paused"); }

  void Note(const std::string& handler) {
    if (_heard.contains(handler)) _log.push_back(object().name + "." + handler);
    // The hook runs whether or not the handler is logged, so a test can act in a phase without
    // adding lines to its expectation.
    if (on.contains(handler)) on[handler]();
  }

  Log& _log;
  std::set<std::string> _heard;
};

class SceneTest : public EngineTest {
 protected:
  ~SceneTest() override { RestartRun(); }  // The probes write to the log as they go.

  Probe& AddProbe(SceneObject& object) { return object.Add<Probe>(log, heard); }
  Log TakeLog() { return std::exchange(log, {}); }

  Log log;
  std::set<std::string> heard;
};

Routine NoteBothEnds(Log* log) {
  log->push_back("routine");
  co_await EndOfFrame();
  log->push_back("end of frame");
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  heard = {"Started", "PhysicsStep", "Frame", "LateFrame", "Destroyed"};
  Probe& a = AddProbe(AddRoot("a"));
  // Destroying b before the frame does not keep it from running its phases. It goes after the end
  // of the frame, behind even the routine that waits for that point.
  AddProbe(AddRoot("b")).object().Destroy();
  EveryLateFrame(a, [&] { log.push_back("late stream"); });
  RunDetached(NoteBothEnds(&log));
  Frames();
  EXPECT_THAT(log, ElementsAre("a.Started", "b.Started", "a.PhysicsStep", "b.PhysicsStep", "a.Frame",
                               "b.Frame", "routine", "a.LateFrame", "b.LateFrame", "late stream",
                               "end of frame", "b.Destroyed"));
}

TEST_F(SceneTest, PhysicsFollowsGameTimeAndALongFrameIsCapped) {
  struct Case {
    float scale;
    double frame;
    int frames;
    std::size_t steps;
  };
  heard = {"PhysicsStep"};
  // Thirty frames make one second, which holds 50 steps of 0.02 s, or 150 at triple speed. A
  // single frame of 60 s is cut to 16 steps, although the real clock still moves on by the full
  // 60.
  for (const Case c : {Case{1, FRAME, 30, 50}, {3, FRAME, 30, 150}, {0, FRAME, 30, 0}, {1, 60, 1, 16}}) {
    RestartRun();
    AddProbe(AddRoot("a")).on["PhysicsStep"] = [] { EXPECT_EQ(Clock::deltaTime(), 0.02f); };
    Clock::set_timeScale(c.scale);
    for (int i = 0; i < c.frames; ++i) FrameLoop::Step(c.frame);
    EXPECT_EQ(TakeLog().size(), c.steps) << "at scale " << c.scale;
    EXPECT_NEAR(Clock::now(TimeBase::Real), c.frame * c.frames, 1e-9);
  }
}

TEST_F(SceneTest, ASceneIsWholeBeforeItsFirstCreatedAndTheOldOneIsGone) {
  heard = {"Created", "Started", "Destroyed"};
  Scenes::Register("Stage", [&](Scene& scene) {
    // Created has not run yet when the probe is returned here, so the hook is set in time. It
    // finds a child that is added further down, which shows that the scene is complete first.
    AddProbe(scene.Add("first")).on["Created"] = [] { EXPECT_TRUE(Scenes::Find("last/child")); };
    SceneObject& last = scene.Add("last");
    AddProbe(last.AddChild("child"));
    AddProbe(last.AddChild("off")).object().SetActive(false);
  });
  Ref<SceneObject> survivor = AddRoot("survivor");
  survivor->SurviveSceneLoads();

  const SceneOperation load = Scenes::Load("Stage");
  EXPECT_FALSE(load.done());
  Frames();
  EXPECT_TRUE(load.done());
  EXPECT_THAT(TakeLog(), ElementsAre("first.Created", "child.Created", "first.Started", "child.Started"));
  // The search through the scenes passes over objects that are switched off, while a search from
  // their parent finds them.
  EXPECT_FALSE(Scenes::Find("off"));
  EXPECT_TRUE(Scenes::Find("last")->Find("off"));

  Scenes::Load("Stage");
  Frames();
  // The old scene is destroyed in full before the new one creates anything, so the two do not
  // overlap.
  EXPECT_THAT(TakeLog(), ElementsAre("first.Destroyed", "child.Destroyed", "first.Created", "child.Created",
                                     "first.Started", "child.Started"));
  EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, SwitchingOnCreatesAtOnceAndStartsBeforeTheFirstFrame) {
  heard = {"Created", "Started", "Enabled", "Disabled", "Frame", "Paused"};
  SceneObject& unit = InstantiateOff({"unit", [&](SceneObject& object) { AddProbe(object); }});
  Frames();
  EXPECT_THAT(TakeLog(), ElementsAre());

  unit.SetActive(true);
  // Created and Enabled run inside SetActive itself, while Started waits for the next frame.
  EXPECT_THAT(TakeLog(), ElementsAre("unit.Created", "unit.Enabled"));
  Frames();
  Application::set_paused(true);
  unit.Get<Probe>()->set_enabled(false);
  Frames();
  unit.Get<Probe>()->set_enabled(true);
  Frames();
  // The frame with the component disabled leaves no line. Enabling it again does not repeat
  // Started, and frames still run while the application is paused.
  EXPECT_THAT(TakeLog(), ElementsAre("unit.Started", "unit.Frame", "unit.Paused", "unit.Disabled",
                                     "unit.Enabled", "unit.Frame"));
}

TEST_F(SceneTest, ReferencesGoStaleAtTheEndOfTheFrameOfDestruction) {
  SceneObject& parent = AddRoot("parent");
  const Ref<SceneObject> child = parent.AddChild("child");
  const Ref<Probe> probe = AddProbe(*child);
  const std::shared_ptr<Probe> shared = Share(*probe);

  // The delay of 0.1 s is three frames, so the child is still there after two and gone after four.
  child->Destroy(0.1f);
  Frames(2);
  EXPECT_EQ(parent.childCount(), 1);
  Frames(2);
  EXPECT_EQ(parent.childCount(), 0);
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  EXPECT_THROW(child->SetActive(true), std::runtime_error);
  // Shared ownership keeps the component's memory but not its place in the scene. It can still be
  // asked whether it was destroyed, while asking for its object throws.
  EXPECT_TRUE(shared->destroyed());
  EXPECT_THROW(shared->object(), std::runtime_error);
}

TEST_F(SceneTest, AThrowingHandlerEndsAloneAndIsReportedOnce) {
  heard = {"Frame"};
  AddProbe(AddRoot("bad")).on["Started"] = [] { throw std::runtime_error("boom"); };
  AddProbe(AddRoot("good"));
  Frames(2);
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("on bad: boom")));
  // The error ends that one Started call. The object itself stays in use and gets its Frame in
  // both frames, as does its neighbour.
  EXPECT_THAT(log, ElementsAre("bad.Frame", "good.Frame", "bad.Frame", "good.Frame"));
}

TEST_F(SceneTest, RectanglesFollowTheirParentsAnchors) {
  SceneObject& panel = AddRoot("panel");
  panel.transform().Place(anchor::BOTTOM_LEFT, {100, 100}, {400, 200});
  SceneObject& inner = panel.AddChild("inner");
  inner.transform().Stretch({10, 20, 30, 40});
  SceneObject& corner = inner.AddChild("corner");
  corner.transform().Place(anchor::TOP_RIGHT, {-5, -5}, {50, 20});
  // The panel spans 100 to 500 and 100 to 300. The insets come off left, top, right and bottom in
  // that order, which gives 110 to 470 and 140 to 280. The corner hangs 5 inside the upper right
  // of that, at 465 and 275.
  EXPECT_EQ(inner.transform().worldRect(), (Rect{{110, 140}, {470, 280}}));
  EXPECT_EQ(corner.transform().worldRect(), (Rect{{415, 255}, {465, 275}}));

  panel.transform().set_sizeDelta({500, 200});
  EXPECT_EQ(corner.transform().position(), Vec2(565, 275));
  panel.transform().set_scale({-2, 2});
  // Setting a world position has to undo the parent's mirroring and doubling, or reading it back
  // would give another point.
  corner.transform().set_position({0, 300});
  EXPECT_EQ(corner.transform().position(), Vec2(0, 300));
}

TEST_F(SceneTest, APoolReusesWhatIsReturnedAndFillsOverSeveralFrames) {
  TemplatePool pool({"spark", [](SceneObject&) {}});
  const Ref<SceneObject> first = pool.Rent();
  pool.Return(*first);
  // The second return must be ignored. If the object were listed twice, both calls to Rent below
  // would hand it out.
  pool.Return(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(&pool.Rent(), first.get());
  EXPECT_NE(&pool.Rent(), first.get());

  // Both objects are rented out, so filling starts from zero free ones. Two are made per frame,
  // giving 2, 4 and then 5.
  RunDetached(pool.Preload(5, 2));
  Frames();
  EXPECT_EQ(pool.freeCount(), 2);
  Frames(2);
  EXPECT_EQ(pool.freeCount(), 5);
}

}  // namespace
