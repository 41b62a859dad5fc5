// The layered attribute values: the formula for every layer, the float and the int rounding, and
// an int product beyond 32 bits held at the range's end.
#include <gtest/gtest.h>

#include <climits>

#include "Talvoreth_BuffSystem/BuffSystem/Attribute/FloatAttribute.h"
#include "Talvoreth_BuffSystem/BuffSystem/Attribute/IntAttribute.h"

namespace {

// A base value, then the changes in the order the operations are called.
struct Layers {
  double base;
  double add0 = 0;
  int pct0 = 0;
  double add1 = 0;
  int pct1 = 0;
};

template <class A, class T>
A Build(const Layers& l) {
  A a(static_cast<T>(l.base));
  a.ModifyAddition0(static_cast<T>(l.add0));
  a.ModifyPctAddition0(l.pct0);
  a.ModifyAddition1(static_cast<T>(l.add1));
  a.ModifyPctAddition1(l.pct1);
  return a;
}

struct FloatCase {
  const char* what;
  Layers layers;
  float value;
};

TEST(FloatAttribute, ValueFollowsTheLayerFormula) {
  const FloatCase cases[] = {
      {"every layer", {10, 5, 20, 2, 50}, 30.0f},  // ((10 + 5) * 1.2 + 2) * 1.5
      {"base only", {7}, 7.0f},
      {"percentage below zero", {8, 0, -25}, 6.0f},
      {"minus 100 % leaves only the second addition", {123, 45, -100, 4, 50}, 6.0f},
      {"fraction of a percent", {10, 0, 15}, 11.5f},
      {"negative base", {-10, 0, 15}, -11.5f},
  };
  for (const auto& c : cases) {
    auto a = Build<FloatAttribute, float>(c.layers);
    EXPECT_FLOAT_EQ(a.Value(), c.value) << c.what;
    EXPECT_FLOAT_EQ(a.BaseValue(), static_cast<float>(c.layers.base)) << c.what;
    EXPECT_EQ(a.PctAddion0(), c.layers.pct0) << c.what;
    EXPECT_EQ(a.PctAddion1(), c.layers.pct1) << c.what;
  }
}

struct IntCase {
  const char* what;
  Layers layers;
  int value;
};

TEST(IntAttribute, ValueFollowsTheLayerFormulaTruncatedTowardZero) {
  const IntCase cases[] = {
      {"every layer", {10, 5, 20, 2, 50}, 30},
      {"11.5 truncated", {10, 0, 15}, 11},
      {"-11.5 truncated toward zero", {-10, 0, 15}, -11},
      {"4.5 truncated", {3, 0, 50}, 4},
      {"minus 100 % leaves only the second addition", {99, 1, -100, 4, 50}, 6},
      {"the first product as a whole, not its parts", {1, 0, 50, 0, 50}, 2},  // 1.5 * 1.5 = 2.25
      // (2^31 - 1) * 200 leaves the range: the product is held at the top (then divided by 100),
      // where wrapped around it would read -200 and give -2.
      {"product above the range", {INT_MAX, 0, 100}, INT_MAX / 100},
      {"product below the range", {INT_MIN, 0, 100}, INT_MIN / 100},
      {"both factors at their ends", {INT_MAX, INT_MAX, INT_MAX}, INT_MAX / 100},
      {"result above the range after the second percentage", {INT_MAX / 100, 0, 0, 0, 1000000}, INT_MAX},
      {"result below the range after the second percentage", {INT_MIN / 100, 0, 0, 0, 1000000}, INT_MIN},
  };
  for (const auto& c : cases) {
    auto a = Build<IntAttribute, int>(c.layers);
    EXPECT_EQ(a.Value(), c.value) << c.what;
  }
}

TEST(Attributes, EveryOperationRecomputesAndResetClearsAll) {
  FloatAttribute f(7);
  EXPECT_FLOAT_EQ(f.Value(), 7);
  f.ModifyPctAddition0(100);
  EXPECT_FLOAT_EQ(f.Value(), 14);
  f.ModifyValue(3);
  EXPECT_FLOAT_EQ(f.Value(), 20);
  f.SetBaseValue(1);
  EXPECT_FLOAT_EQ(f.Value(), 2);
  f.ModifyAddition1(1);
  f.ModifyPctAddition1(-50);
  EXPECT_FLOAT_EQ(f.Value(), 1.5f);
  f.Reset();
  EXPECT_FLOAT_EQ(f.Value(), 0);
  EXPECT_FLOAT_EQ(f.BaseValue(), 0);
  f.ModifyValue(4);  // no percentage is left behind by the reset
  EXPECT_FLOAT_EQ(f.Value(), 4);

  IntAttribute i(7);
  EXPECT_EQ(i.Value(), 7);
  i.ModifyAddition0(3);
  i.ModifyPctAddition1(10);
  EXPECT_EQ(i.Value(), 11);
  i.SetBaseValue(0);
  EXPECT_EQ(i.Value(), 3);  // 3.3
  i.Reset();
  EXPECT_EQ(i.Value(), 0);
  EXPECT_EQ(i.BaseValue(), 0);
  EXPECT_EQ(i.Addition0(), 0);
  EXPECT_EQ(i.PctAddion1(), 0);
}

}  // namespace
