// The short list kept inside itself: it must behave as a vector through the move to the heap
// and back.
#include "engine/core/SmallVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SmallVector, BehavesAsAVectorAcrossTheMoveToTheHeapAndBack) {
  // Each step: a value to push, or 0 to drop the last (swapping the first into its place, as
  // the contact lists do), or -1 to clear.
  const std::vector<std::vector<int>> scripts = {
      {1, 2, 3},                           // inside only
      {1, 2, 3, 4, 5, 6},                  // past the inside storage
      {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 7},   // to the heap, emptied, inside again
      {1, 2, 3, 4, 5, -1, 8, 9},           // cleared from the heap
      {0, 1, 0, 0, 2},                     // popping an empty list does nothing
      {1, 2, 3, 4, 0, 5, 6, 0, 0, 0, 10},  // in and out around the edge
  };
  for (const auto& script : scripts) {
    engine::SmallVector<int, 4> small;
    std::vector<int> plain;
    for (int step : script) {
      if (step == -1) {
        small.clear();
        plain.clear();
      } else if (step == 0) {
        if (!plain.empty()) {
          plain.front() = plain.back();
          plain.pop_back();
          *small.begin() = small.back();
        }
        small.pop_back();
      } else {
        small.push_back(step);
        plain.push_back(step);
      }
      ASSERT_EQ(std::vector<int>(small.begin(), small.end()), plain) << "after step " << step;
      ASSERT_EQ(small.size(), plain.size());
      ASSERT_EQ(small.empty(), plain.empty());
    }
  }
}

}  // namespace
