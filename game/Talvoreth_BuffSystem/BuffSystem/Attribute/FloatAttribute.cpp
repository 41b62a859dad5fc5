/*
 * Changes one stored layer per call, then rebuilds the value from all of them. The Modify calls
 * add to their layer, so passing the negated amount takes a change back, apart from float
 * rounding.
 */
#include "Talvoreth_BuffSystem/BuffSystem/Attribute/FloatAttribute.h"

#include "Talvoreth_BuffSystem/BuffSystem/Attribute/AttributeMath.h"

void FloatAttribute::SetBaseValue(float value) {
  baseValue_ = value;
  Recompute();
}
void FloatAttribute::ModifyValue(float value) {
  baseValue_ += value;
  Recompute();
}
void FloatAttribute::ModifyAddition0(float value) {
  addition0_ += value;
  Recompute();
}
void FloatAttribute::ModifyAddition1(float value) {
  addition1_ += value;
  Recompute();
}
void FloatAttribute::ModifyPctAddition0(int32_t value) {
  pctAddition0_ = AttributeMath::WrappingAdd(pctAddition0_, value);
  Recompute();
}
void FloatAttribute::ModifyPctAddition1(int32_t value) {
  pctAddition1_ = AttributeMath::WrappingAdd(pctAddition1_, value);
  Recompute();
}
// The constructor sets the value directly, so no recompute is needed.
void FloatAttribute::Reset() { *this = FloatAttribute(0); }

void FloatAttribute::Recompute() {
  // The percentages become floats before the division, so 15 % of 10 is 1.5, not 1.
  float pct0 = static_cast<float>(static_cast<int64_t>(pctAddition0_) + 100);
  float pct1 = static_cast<float>(static_cast<int64_t>(pctAddition1_) + 100);
  // Base 10, additions 2 and 3, percentages 50 and 10: (12 * 1.5 + 3) * 1.1 = 23.1.
  value_ = ((baseValue_ + addition0_) * pct0 / 100.0f + addition1_) * pct1 / 100.0f;
}
