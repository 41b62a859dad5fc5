#pragma once
// Keeps one panel per held buff under its own object: each frame it drops the panels whose buff
// has ended and makes a panel for every held buff that has none. A buff is matched to its panel
// by its hash code, which tells clones of one template apart.
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/Example/BuffDisplayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BuffWatcher : public engine::Component {
  ENGINE_CLASS(BuffWatcher, "BuffWatcher")
 public:
  engine::Ref<Talvoreth::BuffSystem::BuffHandler> buffHandler;
  engine::Ref<engine::GameObject> displayer;  // object template carrying a BuffDisplayer
  std::vector<engine::Ref<BuffDisplayer>> displayers;

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;
};
