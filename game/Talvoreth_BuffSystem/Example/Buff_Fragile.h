#pragma once
// Fragility: each layer raises the entity's damage multiplier by hurtIncreaseRate. A layered one
// gives the whole rise back when it is destroyed (the base hook takes every layer away).
#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "Talvoreth_BuffSystem/Example/Entity1.h"

class Buff_Fragile : public Talvoreth::BuffSystem::Buff {
  ENGINE_CLASS(Buff_Fragile, "Buff_Fragile")
 public:
  float hurtIncreaseRate = 0;
  engine::Ref<Entity1> targetEntity;  // the holder's entity, fetched at start

  void OnBuffStart() override;
  void OnBuffRemove() override;
  void OnBuffDestroy() override { Buff::OnBuffDestroy(); }
  void OnBuffModifyLayer(int change) override;
  void Reset() override {}
  void OnBuffTickEffect() override {}
  void Fields(engine::FieldVisitor& v) override;
};
