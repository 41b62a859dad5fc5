#pragma once

namespace Talvoreth::BuffSystem {

// What adding a buff that is already held does to the held one.
enum class BuffMutilAddType : int {
  resetTime = 0,                  // its timer starts over
  multipleLayer = 1,              // it gains a layer
  multipleLayerAndResetTime = 2,  // both
  multipleCount = 3,              // the new one is held beside it, with its own timer
};

// Layered buffs count layers; the other two kinds keep exactly one.
inline bool IsLayered(BuffMutilAddType t) {
  return t == BuffMutilAddType::multipleLayer || t == BuffMutilAddType::multipleLayerAndResetTime;
}

}  // namespace Talvoreth::BuffSystem
