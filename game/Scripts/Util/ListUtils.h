#pragma once
// Generic list helpers.
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Utils {

class ListUtils {
 public:
  // A new list with the same items in a uniformly random order (every order equally likely);
  // `list` itself is left as it was. Draws from the engine's generator, so a seeded test
  // replays the same order.
  template <typename T>
  static std::vector<T> RandomList(const std::vector<T>& list) {
    std::vector<T> result(list);
    auto& gen = engine::Random::Engine();
    for (std::size_t i = result.size(); i > 1; --i) {
      std::uniform_int_distribution<std::size_t> pick(0, i - 1);
      std::size_t j = pick(gen);
      if (j != i - 1) {
        using std::swap;
        swap(result[i - 1], result[j]);
      }
    }
    return result;
  }
};

}  // namespace Utils
