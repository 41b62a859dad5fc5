#pragma once
// Asks the processor to start loading memory that a pass will read a few items later, so that
// the misses of many items overlap instead of adding up. A hint only: it never faults and changes
// no result, whatever the address.
#include <cstddef>
#include <cstdint>

namespace engine {

// Every cache line that [p, p + bytes) touches.
inline void PrefetchSpan(const void* p, size_t bytes) {
  constexpr uintptr_t kLine = 64;
  const uintptr_t first = reinterpret_cast<uintptr_t>(p) & ~(kLine - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(p) + bytes;
  for (uintptr_t a = first; a < end; a += kLine) __builtin_prefetch(reinterpret_cast<const void*>(a));
}

}  // namespace engine
