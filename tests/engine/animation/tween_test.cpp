/*
 * Checks easing curves, then runs tweens on a scene object frame by frame and reads back where it
 * ended up. The fixture makes linear easing the default, so a value midway is a plain fraction of
 * the way. The expected numbers rest on frames of a thirtieth of a second.
 */
#include "engine/animation/tween.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  TweenTest() { tween::SetDefaultEase(Ease::Linear); }

  float x() const { return object.transform().position().x; }

  SceneObject& object = AddRoot("object");
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int i = 0; i <= static_cast<int>(Ease::Smooth); ++i) {
    const auto ease = static_cast<Ease>(i);
    for (int step = 0; step < 1000; ++step) {
      // Samples a thousandth apart may differ by 0.03 at most, which lets a steep curve pass but
      // stops a jump.
      ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.03f)
          << i << " at " << step;
    }
  }
  EXPECT_EQ(ParseEase("InOutCubic"), Ease::InOutCubic);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
}

TEST_F(TweenTest, LoopsRepeatReturnOrAddUp) {
  struct Case {
    LoopType type;
    float inSecondLoop, end;
  };
  for (Case c : {Case{LoopType::Restart, 1, 3}, {LoopType::Yoyo, 2, 0}, {LoopType::Incremental, 4, 6}}) {
    object.transform().set_position({0, 0});
    int completions = 0;
    tween::Move(object, {3, 0}, 0.1f).Loops(2, c.type).OnComplete([&] { ++completions; });
    // Four frames are 0.133 s, a third into the second loop: Restart is at 0 + 1, Yoyo at 3 - 1,
    // Incremental at 3 + 1.
    Frames(4);
    EXPECT_NEAR(x(), c.inSecondLoop, 1e-4);
    EXPECT_EQ(completions, 0);
    Frames(2);
    EXPECT_EQ(x(), c.end);
    Frames(2);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsStopped) {
  auto& sprite = object.Add<SpriteRenderer>();
  Clock::set_timeScale(0);
  tween::Move(object, {3, 0}, 0.1f);
  tween::Fade(sprite, 0, 0.2f).In(TimeBase::Real).Delayed(0.1f);
  Frames(6);
  EXPECT_EQ(x(), 0);
  // After its delay the fade has run for 0.1 of its 0.2 s, so half the opacity is left.
  EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4);
}

TEST_F(TweenTest, ANewTweenReplacesTheOneOnItsProperty) {
  const Tween slow = tween::Move(object, {100, 0}, 10);
  const Tween turn = tween::Rotate(object, 360, 10);
  tween::Move(object, {3, 0}, 0.1f);
  Frames(10);
  EXPECT_EQ(x(), 3);
  EXPECT_FALSE(slow.running());
  EXPECT_TRUE(turn.running());
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndSurvivesItsOwnCompletion) {
  SceneObject& doomed = AddRoot("doomed");
  tween::Scale(doomed, 2, 0.1f).OnComplete([] { ADD_FAILURE(); });
  doomed.Destroy();
  tween::Rotate(object, 90, 1).OnComplete([] { ADD_FAILURE(); });
  tween::Move(object, {3, 0}, 0.1f).OnComplete([&] {
    // KillAll ends the turn above, which would otherwise finish within the 40 frames. The move
    // begun after it must still run, although the callback then throws.
    tween::KillAll(object);
    tween::Move(object, {-3, 0}, 0.1f);
    throw std::runtime_error("slipped");
  });
  Frames(40);
  EXPECT_EQ(x(), -3);
  EXPECT_EQ(Faults::Take().size(), 1u);
}

}  // namespace
