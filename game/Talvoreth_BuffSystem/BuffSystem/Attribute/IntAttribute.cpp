/*
 * Keeps whole-number layers and rebuilds the value from them after each change. Since the stored
 * sums wrap, adding an amount and later its negative restores a layer exactly, even past the
 * 32-bit range.
 */
#include "Talvoreth_BuffSystem/BuffSystem/Attribute/IntAttribute.h"

#include "Talvoreth_BuffSystem/BuffSystem/Attribute/AttributeMath.h"

using AttributeMath::WrappingAdd;

void IntAttribute::SetBaseValue(int32_t value) {
  baseValue_ = value;
  Recompute();
}
void IntAttribute::ModifyValue(int32_t value) {
  baseValue_ = WrappingAdd(baseValue_, value);
  Recompute();
}
void IntAttribute::ModifyAddition0(int32_t value) {
  addition0_ = WrappingAdd(addition0_, value);
  Recompute();
}
void IntAttribute::ModifyAddition1(int32_t value) {
  addition1_ = WrappingAdd(addition1_, value);
  Recompute();
}
void IntAttribute::ModifyPctAddition0(int32_t value) {
  pctAddition0_ = WrappingAdd(pctAddition0_, value);
  Recompute();
}
void IntAttribute::ModifyPctAddition1(int32_t value) {
  pctAddition1_ = WrappingAdd(pctAddition1_, value);
  Recompute();
}
void IntAttribute::Reset() { *this = IntAttribute(0); }

void IntAttribute::Recompute() {
  // The product is taken whole, then held to 32 bits: wrapped around it would flip its sign.
  int64_t sum = static_cast<int64_t>(baseValue_) + addition0_;
  // Widened before the 100 is added, so a percentage near the 32-bit maximum can't overflow here.
  int64_t pct0 = static_cast<int64_t>(pctAddition0_) + 100;
  int64_t product = 0;
  if (__builtin_mul_overflow(sum, pct0, &product))  // only at the very ends of both factors
    product = (sum < 0) != (pct0 < 0) ? INT64_MIN : INT64_MAX;
  // The limit applies while the factor 100 is still in: base 30000000 gives 3000000000, held at
  // 2147483647, so the value ends at 21474836.
  int32_t p = AttributeMath::Saturate(product);
  float pct1 = static_cast<float>(static_cast<int64_t>(pctAddition1_) + 100);
  // Fractions last until the final cast: base 7, percentages 50 and 100, second addition 1 give
  // (10.5 + 1) * 2 = 23, not 22.
  float r = (static_cast<float>(p) / 100.0f + static_cast<float>(addition1_)) * pct1 / 100.0f;
  value_ = AttributeMath::TruncateSaturated(r);
}
