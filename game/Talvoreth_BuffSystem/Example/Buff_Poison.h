#pragma once
// Poison: every poisonTimeInterval seconds the entity loses poisonDamage health per layer, and
// the effect picture is placed where the holder stands.
#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "Talvoreth_BuffSystem/Example/Entity1.h"
#include "engine/core/GameObject.h"

class Buff_Poison : public Talvoreth::BuffSystem::Buff {
  ENGINE_CLASS(Buff_Poison, "Buff_Poison")
 public:
  int poisonDamage = 0;
  float poisonTimeInterval = 0;
  engine::Ref<engine::GameObject> effect;  // object template placed at each tick
  engine::Ref<Entity1> targetEntity;       // the holder's entity, fetched at start

  void OnBuffStart() override;
  void OnBuffRemove() override {}
  void OnBuffDestroy() override { Buff::OnBuffDestroy(); }
  void OnBuffModifyLayer(int) override {}
  void Reset() override {}
  void OnBuffTickEffect() override;
  void Fields(engine::FieldVisitor& v) override;
};
