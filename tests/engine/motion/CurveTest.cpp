#include <gtest/gtest.h>

#include "engine/motion/Curve.h"

using namespace ov;

TEST(CurveTest, PassesThroughKeysAndHoldsOutsideThem) {
  Curve c({{0, 2}, {1.2f, 8}});
  EXPECT_FLOAT_EQ(c.evaluate(0), 2);
  EXPECT_FLOAT_EQ(c.evaluate(1.2f), 8);
  EXPECT_FLOAT_EQ(c.evaluate(-3), 2);
  EXPECT_FLOAT_EQ(c.evaluate(1.3f), 8);
  EXPECT_FLOAT_EQ(c.evaluate(100), 8);
  // Flat keys: a smooth step, halfway at the middle, flat at both ends.
  EXPECT_NEAR(c.evaluate(0.6f), 5, 1e-5f);
  EXPECT_NEAR(c.evaluate(0.01f), 2, 0.01f);
  EXPECT_NEAR(c.evaluate(1.19f), 8, 0.01f);
  float last = c.evaluate(0);
  for (int i = 1; i <= 120; ++i) {
    float v = c.evaluate(i * 0.01f);
    EXPECT_GE(v, last - 1e-6f);  // no overshoot between flat keys
    last = v;
  }
}

TEST(CurveTest, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(Curve().evaluate(1), 0);
  Curve one({{0.5f, 3}});
  EXPECT_EQ(one.evaluate(0), 3);
  EXPECT_EQ(one.evaluate(9), 3);
}

TEST(CurveTest, KeysGivenOutOfOrderAreSorted) {
  Curve c({{1, 10}, {0, 0}, {0.5f, 4}});
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c[0].time, 0);
  EXPECT_EQ(c[2].time, 1);
  EXPECT_FLOAT_EQ(c.evaluate(0.5f), 4);
  EXPECT_EQ(c.addKey(0.5f, 99), -1);  // the time is taken
  EXPECT_FLOAT_EQ(c.evaluate(0.5f), 4);
}

TEST(CurveTest, TangentsShapeTheSegment) {
  // A key leaving with slope 2 towards a flat key: Hermite values.
  Curve c({{0, 0, 0, 2}, {1, 1}});
  EXPECT_NEAR(c.evaluate(0.5f), 0.5f * 0 + 0.125f * 2 + 0.5f * 1, 1e-5f);  // h10 = 1/8, h01 = 1/2
  c.flattenTangents(0);
  EXPECT_NEAR(c.evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(CurveTest, SmoothKeysFollowTheirNeighboursAndFlattenAtPeaksAndEnds) {
  Curve c = Curve::smooth({{0, 0}, {1, 1}, {2, 2}});
  EXPECT_FLOAT_EQ(c[0].outTangent, 0);  // first and last keys are flat
  EXPECT_FLOAT_EQ(c[1].inTangent, 1);   // a slope through its neighbours
  EXPECT_FLOAT_EQ(c[2].inTangent, 0);
  Curve peak = Curve::smooth({{0, 0}, {1, 5}, {2, 0}});
  EXPECT_FLOAT_EQ(peak[1].outTangent, 0);
  for (int i = 0; i <= 200; ++i) EXPECT_LE(peak.evaluate(i * 0.01f), 5 + 1e-5f);
}

TEST(CurveTest, AddedKeysStaySmoothAsMoreKeysCome) {
  // A flight's scale: made with two flat keys, two smooth keys added afterwards.
  float s = 1;
  Curve scale({{0.1f, s}, {0.7f, s + 0.5f}});
  scale.addKey(1.1f, s);
  scale.addKey(1.2f, 0);
  ASSERT_EQ(scale.length(), 4);
  // 1.1 became a middle key when 1.2 arrived: its slope runs from 0.7 to 1.2.
  EXPECT_FLOAT_EQ(scale[2].inTangent, (0 - (s + 0.5f)) / (1.2f - 0.7f));
  EXPECT_FLOAT_EQ(scale[3].inTangent, 0);
  EXPECT_FLOAT_EQ(scale.evaluate(0.7f), s + 0.5f);
  EXPECT_FLOAT_EQ(scale.evaluate(1.1f), s);
  EXPECT_FLOAT_EQ(scale.evaluate(1.2f), 0);
  EXPECT_FLOAT_EQ(scale.evaluate(0), s);
  EXPECT_FLOAT_EQ(scale.evaluate(1.3f), 0);
  float maxV = 0, last = scale.evaluate(0.7f);
  for (int i = 0; i <= 130; ++i) maxV = std::max(maxV, scale.evaluate(i * 0.01f));
  for (int i = 71; i <= 120; ++i) {
    float v = scale.evaluate(i * 0.01f);
    EXPECT_LE(v, last + 1e-5f);  // shrinks steadily after the swell
    last = v;
  }
  EXPECT_NEAR(maxV, s + 0.5f, 1e-5f);
  // Removing the last key makes 1.1 the end again, and flat.
  scale.removeKey(3);
  EXPECT_FLOAT_EQ(scale[2].inTangent, 0);
}
