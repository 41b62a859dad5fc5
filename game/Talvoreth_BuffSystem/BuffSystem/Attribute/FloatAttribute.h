#pragma once
// A number that buffs change in layers: a base value, a flat addition, a percentage, a second
// flat addition and a second percentage, applied in that order:
//   Value = ((BaseValue + Addition0) * (100 + PctAddion0) / 100 + Addition1) * (100 + PctAddion1) / 100
// Every change recomputes Value; the owner keeps the object.
#include <cstdint>

class FloatAttribute {
 public:
  explicit FloatAttribute(float baseValue = 0) : value_(baseValue), baseValue_(baseValue) {}

  float Value() const { return value_; }
  float BaseValue() const { return baseValue_; }
  float Addition0() const { return addition0_; }
  int32_t PctAddion0() const { return pctAddition0_; }
  float Addition1() const { return addition1_; }
  int32_t PctAddion1() const { return pctAddition1_; }

  void SetBaseValue(float value);
  void ModifyValue(float value);
  void ModifyAddition0(float value);
  void ModifyAddition1(float value);
  void ModifyPctAddition0(int32_t value);
  void ModifyPctAddition1(int32_t value);
  // Everything back to 0, the base value included.
  void Reset();

 private:
  void Recompute();

  float value_ = 0;
  float baseValue_ = 0;
  float addition0_ = 0;
  int32_t pctAddition0_ = 0;
  float addition1_ = 0;
  int32_t pctAddition1_ = 0;
};
