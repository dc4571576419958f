/*
 * Checks the arithmetic of sound on inputs small enough to work out by hand: the length of a
 * written tune, and the samples of a recording after looping and normalising.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/sound/performance.h"
#include "content/sound/recording.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(PerformanceTest, TheWrittenLengthCountsRepeatsAndClosingRests) {
  // Three eighths last half a second at 120 a minute, so a bar of six lasts one second. Two bars
  // played twice make 4, with the closing rest z3 included.
  const Performance jig = Perform("X:1\nT:Jig\nM:6/8\nL:1/8\nQ:3/8=120\nK:C\n|: CEG c3 | G3 z3 :|\n");
  EXPECT_NEAR(jig.written_seconds, 4, 1e-3);
}

TEST(PerformanceTest, ABarThatDoesNotAddUpIsRefused) {
  EXPECT_THAT([] { Perform("X:1\nT:Limp\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF | C4 |]\n"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("time units")));
}

TEST(RecordingTest, ALoopBeginsWithWhatRangOnAfterItsEnd) {
  // Samples alternate left and right. The loop is two frames long, so the third frame (10, 20) is
  // added to the first (1, 2) and then cut off.
  Recording stereo(2, {1, 2, 3, 4, 10, 20});
  stereo.CloseLoop(2.0 / Recording::RATE);
  EXPECT_THAT(stereo.samples(), ElementsAre(11, 22, 3, 4));
}

TEST(RecordingTest, NormalisingReachesTheLevelUnlessAPeakWouldClip) {
  struct Case {
    std::vector<float> samples;
    double level;
    float first;
  };
  // -20 dB is 0.1, which the square wave meets exactly. The lone peak has a mean level of 0.005;
  // raising that to -6 dB would push it just past 1, so it stops at 0.708, or -3 dB. Silence must
  // stay 0 and not be divided by its own level.
  for (const Case& c : {Case{{3, -3, 3, -3}, -20, 0.1f}, {{0.01f, 0, 0, 0}, -6, 0.708f}, {{0, 0}, -20, 0}}) {
    Recording sound(1, c.samples);
    sound.Normalise(c.level, 4.0 / Recording::RATE);
    EXPECT_THAT(sound.samples()[0], FloatNear(c.first, 1e-3f)) << c.samples[0];
  }
}

}  // namespace
}  // namespace content
