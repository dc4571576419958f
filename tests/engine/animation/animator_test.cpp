/*
 * Tests the animator and the particle system by stepping time by hand and reading back positions,
 * colours, events and drawn shapes. The animator tests share a puppet with one arm and a listener,
 * and mostly one controller of four states. The expected numbers follow from frames of 1/30
 * second, while FrameLoop::Step makes a single long frame. DrawFrame matters beyond its result,
 * since some poses are applied only when something is drawn.
 */
#include "engine/animation/animator.h"

#include "engine/animation/particle_system.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// Keeps event names in the order they arrive. The two hooks let a test change the puppet from
// inside a callback, while the animator is still at work.
class Listener final : public Component {
 public:
  std::vector<std::string> heard;
  std::function<void()> onEvent, onEnabled;

  void Enabled() override {
    if (onEnabled) onEnabled();
  }
  void AnimationEvent(std::string_view name) override {
    heard.emplace_back(name);
    if (onEvent) onEvent();
  }
};

DrawList DrawFrame() {
  DrawList list;
  Drawable::DrawAll(list, 1);
  return list;
}

class AnimatorTest : public EngineTest {
 protected:
  // The arm's rest position is set before any animator is added. X tracks are offsets from it, so
  // a track value of 6 puts the arm at 12 + 4 = 16.
  AnimatorTest() { arm.transform().set_anchoredPosition({10, 0}); }

  Animator& AddAnimator(float fade = 0) {
    const AnimatorState walk{.name = "walk", .tracks = {{"arm", Animated::X, {{0, 6}}}}, .loop = true};
    // The events are listed out of time order on purpose; they must still be heard as begin, blow,
    // end.
    const AnimatorState attack{.name = "attack",
                               .tracks = {{"arm", Animated::X, {{0, 0}, {0.2f, 6}}},
                                          {"arm", Animated::Active, {{0, 1}, {0.15f, 0}}}},
                               .events = {{0.2f, "end"}, {0, "begin"}, {0.1f, "blow"}},
                               .next = "idle"};
    // With no tracks, the length of this loop comes from its event at 0.1 seconds.
    const AnimatorState spin{.name = "spin", .events = {{0.1f, "lap"}}, .loop = true};
    // A transition without `from` can start in any state, so attack and spin can interrupt walk.
    return puppet.Add<Animator>(AnimatorController{{{"idle"}, walk, attack, spin},
                                                   {{.from = {"idle"}, .to = "walk", .when = "walk"},
                                                    {.from = {"walk"}, .to = "idle", .unless = "walk"},
                                                    {.to = "attack", .trigger = "attack"},
                                                    {.to = "spin", .trigger = "spin"}},
                                                   fade});
  }

  float armX() const { return arm.transform().anchoredPosition().x; }

  SceneObject& puppet = AddRoot("puppet");
  SceneObject& arm = puppet.AddChild("arm");
  Listener& listener = puppet.Add<Listener>();
};

TEST_F(AnimatorTest, AClipPlaysOverTheRestPoseAndHandsOn) {
  Animator& animator = AddAnimator();
  animator.SetTrigger("attack");
  Frames(2);
  // Two frames are 1/15 second, a third of the 0.2-second track, so the offset is 2 and the arm is
  // at 12.
  EXPECT_NEAR(armX(), 12, 1e-4);
  EXPECT_TRUE(arm.activeSelf());
  Frames(3);
  // After five frames, 0.167 seconds, the key at 0.15 has switched the arm off. The sixth frame
  // ends the clip, and the rest pose comes back in full.
  EXPECT_FALSE(arm.activeSelf());
  Frames();
  EXPECT_EQ(animator.state(), "idle");
  EXPECT_EQ(armX(), 10);
  EXPECT_TRUE(arm.activeSelf());

  arm.transform().set_anchoredPosition({0, 0});
  Frames(2);
  EXPECT_EQ(armX(), 0) << "a finished clip leaves the object alone";
}

TEST_F(AnimatorTest, ALongFrameRaisesEveryEventOnce) {
  Animator& animator = AddAnimator();
  animator.SetTrigger("attack");
  FrameLoop::Step(0.3);
  Frames(5);
  // Taking the list out also empties it, so the laps below are counted from nothing.
  EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("begin", "blow", "end"));
  animator.SetTrigger("spin");
  // One step of 0.32 seconds passes the ends of three 0.1-second laps, and each must raise its
  // event.
  FrameLoop::Step(0.32);
  EXPECT_THAT(listener.heard, ElementsAre("lap", "lap", "lap"));
}

TEST_F(AnimatorTest, SwitchingOffResetsAndDropsTriggers) {
  Animator& animator = AddAnimator();
  animator.SetBool("walk", true);
  animator.SetTrigger("attack");
  listener.onEvent = [&] { puppet.SetActive(false); };
  FrameLoop::Step(0.3);
  // The handler switches the puppet off during the first event, so the later ones in the same long
  // step must not follow.
  EXPECT_THAT(listener.heard, ElementsAre("begin"));

  // A trigger set while the puppet is off is dropped, and the walk flag set earlier is cleared
  // too, so the state is idle.
  animator.SetTrigger("attack");
  puppet.SetActive(true);
  Frames();
  EXPECT_EQ(animator.state(), "idle");

  puppet.SetActive(false);
  // A trigger set while the puppet is being switched on must survive; a reset made after this
  // callback would lose it.
  listener.onEnabled = [&] { animator.SetTrigger("spin"); };
  puppet.SetActive(true);
  Frames();
  EXPECT_EQ(animator.state(), "spin");
}

TEST_F(AnimatorTest, StatesFadeIntoEachOtherEvenWhenInterrupted) {
  Animator& animator = AddAnimator(0.2f);
  Frames();
  animator.SetBool("walk", true);
  Frames(3);
  // Three frames are half of the 0.2-second fade, so the arm is halfway from 10 to 16.
  EXPECT_NEAR(armX(), 13, 1e-3);
  animator.SetBool("walk", false);
  Frames(3);
  // The fade back starts from the pose reached, 13, and not from 16: halfway to 10 is 11.5.
  EXPECT_NEAR(armX(), 11.5f, 1e-3);
  Frames(4);
  EXPECT_EQ(armX(), 10);
}

TEST_F(AnimatorTest, APuppetIsPosedOnlyForDrawingAndColoursCombine) {
  auto& sprite = arm.Add<SpriteRenderer>();
  sprite.color.a = 0.8f;
  const AnimatorState fade{
      "fade",
      {{.path = "", .property = Animated::Alpha, .keys = {{0, 1}, {0.2f, 0}}, .deep = true},
       {"arm", Animated::Alpha, {{0, 0.5f}}},
       {"arm", Animated::X, {{0, 0}, {0.2f, 2}, {0.4f, 4}, {0.6f, 6}}, Ease::Smooth}}};
  puppet.Add<Animator>(AnimatorController{{fade}}).posesOnlyWhenDrawn = true;
  Frames(3);
  EXPECT_EQ(sprite.color.a, 0.8f);
  DrawFrame();
  // At 0.1 seconds the deep fade on the puppet stands at 0.5. Times the arm's own track of 0.5 and
  // the sprite's 0.8, that gives 0.2.
  EXPECT_NEAR(sprite.color.a, 0.2f, 1e-4);
  Frames(4);
  DrawFrame();
  // Seven frames are 0.233 seconds and the keys rise by 10 a second, giving 7/3. Easing to a halt
  // at the key at 0.2 would give less.
  EXPECT_NEAR(armX(), 10 + 7 / 3.0f, 1e-3) << "a smooth track keeps its speed through a key";
}

TEST_F(AnimatorTest, OnACanvasOpacityGoesToTheGroupAndColourToTheGraphic) {
  auto& image = puppet.Add<Image>();
  auto& group = puppet.Add<CanvasGroup>();
  const AnimatorState dim{"dim", {{"", Animated::Alpha, {{0, 0.5f}}}, {"", Animated::Red, {{0, 0.25f}}}}};
  puppet.Add<Animator>(AnimatorController{{dim}});
  Frames();
  EXPECT_EQ(group.alpha, 0.5f);
  // Only red changes here; the image keeps an alpha of 1 because the group carries the opacity.
  EXPECT_EQ(image.color, (Color{0.25f, 1, 1, 1}));
}

TEST_F(AnimatorTest, APathThatLeadsNowhereIsReportedOnce) {
  puppet.Add<Animator>(AnimatorController{{{"idle", {{"leg", Animated::X, {{0, 0}, {1, 1}}}}}}});
  Frames(3);
  // Three frames with the same missing path must still leave a single report.
  EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("leg")));
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, PlaysUntilItsLastParticleDiesAndRestartsWhenSwitchedOn) {
  SceneObject& effect = AddRoot("effect");
  auto& sparks = effect.Add<ParticleSystem>(
      ParticleSettings{.burst = 5, .rate = 10, .duration = 0.5f, .lifetime = {0.5f}});
  // The second round starts from switching the effect off and on, and must give the same counts as
  // the first.
  for (int round = 0; round < 2; ++round) {
    Frames(8);
    // After 0.267 seconds the burst of 5 is alive, along with particles emitted at 0, 0.1 and 0.2
    // seconds.
    EXPECT_EQ(DrawFrame().shapes().size(), 5u + 3u);
    Frames(17);
    // At 0.833 seconds only the particle emitted at 0.4 is left, as each lives for 0.5 seconds.
    EXPECT_EQ(DrawFrame().shapes().size(), 1u);
    EXPECT_TRUE(sparks.isPlaying());
    Frames(5);
    EXPECT_FALSE(sparks.isPlaying());
    effect.SetActive(false);
    effect.SetActive(true);
  }
}

TEST_F(ParticleTest, DrawingChangesNeitherTheLookNorTheGamesDice) {
  // Both runs start from the same seed and differ only in how often they draw. The next random
  // number is returned with the picture, so a draw that used up the game's random numbers would
  // show.
  const auto play = [&](bool draw_every_frame) {
    RestartRun();
    Random::Seed(1);
    AddRoot("effect").Add<ParticleSystem>(ParticleSettings{.rate = 30, .loop = true, .speed = {1, 2}});
    for (int i = 0; i < 50; ++i) {
      Frames();
      if (draw_every_frame) DrawFrame();
    }
    return std::pair(DrawFrame(), Random::Range(0, 1 << 30));
  };
  const auto unseen = play(false);
  EXPECT_NEAR(unseen.first.shapes().size(), 30, 1);
  EXPECT_TRUE(play(true) == unseen);
}

}  // namespace
