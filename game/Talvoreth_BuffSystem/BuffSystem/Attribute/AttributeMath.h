#pragma once
// 32-bit arithmetic for the attribute values without undefined behaviour: sums wrap around as
// plain two's-complement additions do, results that leave the range are held at its ends.
#include <cstdint>
#include <limits>

namespace AttributeMath {

inline int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t Saturate(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Truncated toward zero, held at the ends of the range (2^31 itself is out of it).
inline int32_t TruncateSaturated(float r) {
  if (r >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

}  // namespace AttributeMath
