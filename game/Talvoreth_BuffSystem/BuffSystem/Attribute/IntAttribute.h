#pragma once
// The whole-number twin of FloatAttribute, with the same layers and formula:
//   p     = (BaseValue + Addition0) * (100 + PctAddion0)            in integers
//   Value = (p / 100 + Addition1) * (100 + PctAddion1) / 100          in floats, truncated toward 0
// so 10 with +15 % is 11 and -10 with +15 % is -11. A product or a result beyond the 32-bit
// range is held at the range's end. The stored fields wrap around like plain int additions.
#include <cstdint>

class IntAttribute {
 public:
  explicit IntAttribute(int32_t baseValue = 0) : value_(baseValue), baseValue_(baseValue) {}

  int32_t Value() const { return value_; }
  int32_t BaseValue() const { return baseValue_; }
  int32_t Addition0() const { return addition0_; }
  int32_t PctAddion0() const { return pctAddition0_; }
  int32_t Addition1() const { return addition1_; }
  int32_t PctAddion1() const { return pctAddition1_; }

  void SetBaseValue(int32_t value);
  void ModifyValue(int32_t value);
  void ModifyAddition0(int32_t value);
  void ModifyAddition1(int32_t value);
  void ModifyPctAddition0(int32_t value);
  void ModifyPctAddition1(int32_t value);
  // Everything back to 0, the base value included.
  void Reset();

 private:
  void Recompute();

  int32_t value_ = 0;
  int32_t baseValue_ = 0;
  int32_t addition0_ = 0;
  int32_t pctAddition0_ = 0;
  int32_t addition1_ = 0;
  int32_t pctAddition1_ = 0;
};
