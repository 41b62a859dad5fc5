#pragma once
// The buff that fills the empty places of the collection: every hook does nothing, its destroy
// hook included (so it keeps its layer).
#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"

namespace Talvoreth::BuffSystem {

class PlaceholderBuff final : public Buff {
  ENGINE_CLASS(PlaceholderBuff, "Talvoreth.BuffSystem.PlaceholderBuff")
 public:
  void OnBuffStart() override {}
  void OnBuffRemove() override {}
  void OnBuffDestroy() override {}
  void OnBuffModifyLayer(int) override {}
  void Reset() override {}
  void OnBuffTickEffect() override {}
};

}  // namespace Talvoreth::BuffSystem
