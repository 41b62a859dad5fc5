#pragma once
// Bleeding: every bleedTimeInterval seconds the entity loses bleedDamage health per layer.
#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "Talvoreth_BuffSystem/Example/Entity1.h"

class Buff_Bleed : public Talvoreth::BuffSystem::Buff {
  ENGINE_CLASS(Buff_Bleed, "Buff_Bleed")
 public:
  int bleedDamage = 0;
  float bleedTimeInterval = 0;
  engine::Ref<Entity1> targetEntity;  // the holder's entity, fetched at start

  void OnBuffStart() override;
  void OnBuffRemove() override {}
  void OnBuffDestroy() override { Buff::OnBuffDestroy(); }
  void OnBuffModifyLayer(int) override {}
  void Reset() override {}
  void OnBuffTickEffect() override;
  void Fields(engine::FieldVisitor& v) override;
};
