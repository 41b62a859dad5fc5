#pragma once
// A sample buff that writes its life-cycle steps to the developer log (group "Buff") and ticks
// once a second.
#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"

namespace MyBuff::Entity {

class MyBuff1 : public Talvoreth::BuffSystem::Buff {
  ENGINE_CLASS(MyBuff1, "MyBuff.Entity.MyBuff1")
 public:
  void OnBuffStart() override;
  void OnBuffModifyLayer(int change) override;
  void Reset() override;
  void OnBuffTickEffect() override;
  void OnBuffRemove() override;
};

}  // namespace MyBuff::Entity
