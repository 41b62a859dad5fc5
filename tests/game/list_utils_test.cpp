// RandomList: a new list, a permutation of the old one, every order reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Util/ListUtils.h"
#include "engine/core/Random.h"

namespace {

using Utils::ListUtils;

// Checks ListUtils::RandomList from its smallest inputs up to its statistics: contents kept,
// source untouched, positions spread evenly. The tests that depend on chance seed engine::Random
// first, so a run gives the same result each time.
TEST(ListUtils, EmptyAndSingleItemLists) {
  std::vector<int> empty;
  EXPECT_TRUE(ListUtils::RandomList(empty).empty());
  std::vector<std::string> one{"a"};
  EXPECT_EQ(ListUtils::RandomList(one), one);
}

TEST(ListUtils, GivesAPermutationAndLeavesTheSourceAlone) {
  engine::Random::InitState(7);
  // The repeated 3 shows that equal items are neither merged nor lost; sorting both lists then
  // compares contents without regard to order.
  const std::vector<int> source{5, 3, 3, 9, 1, 0, 8};
  for (int round = 0; round < 200; ++round) {
    std::vector<int> copy = source;
    std::vector<int> shuffled = ListUtils::RandomList(copy);
    EXPECT_EQ(copy, source);
    std::vector<int> a = shuffled, b = source;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a, b);
  }
}

TEST(ListUtils, EveryItemLandsEverywhereAboutEquallyOften) {
  engine::Random::InitState(12345);
  const std::vector<int> source{0, 1, 2, 3, 4};
  constexpr int kRounds = 5000;
  int counts[5][5] = {};
  for (int round = 0; round < kRounds; ++round) {
    std::vector<int> shuffled = ListUtils::RandomList(source);
    for (int pos = 0; pos < 5; ++pos) ++counts[shuffled[pos]][pos];
  }
  // 1000 expected per cell; a first item that always ends up last would give 5000 and zeros.
  for (int item = 0; item < 5; ++item)
    for (int pos = 0; pos < 5; ++pos) {
      // Each count averages 5000 / 5 = 1000 with a standard deviation of about 28, so the margin
      // of 150 is over five deviations wide.
      EXPECT_GT(counts[item][pos], 850) << "item " << item << " at " << pos;
      EXPECT_LT(counts[item][pos], 1150) << "item " << item << " at " << pos;
    }
}

TEST(ListUtils, TwoItemsComeOutInBothOrders) {
  engine::Random::InitState(3);
  const std::vector<char> source{'a', 'b'};
  bool kept = false, swapped = false;
  // A fair shuffle gives the same order 64 times running with a chance of about 1 in 2^63.
  for (int i = 0; i < 64; ++i) {
    auto r = ListUtils::RandomList(source);
    (r == source ? kept : swapped) = true;
  }
  EXPECT_TRUE(kept);
  EXPECT_TRUE(swapped);
}

}  // namespace
