#pragma once
// Base of the components that hold tag rules: at its start it becomes the registry's tag
// manager, so buffs with tags added before that find none.
#include "Talvoreth_BuffSystem/BuffSystem/Tag/IBuffTagManager.h"
#include "engine/core/Component.h"

class BuffTagManager : public engine::Component, public Talvoreth::BuffSystem::IBuffTagManager {
  ENGINE_ABSTRACT_CLASS("BuffTagManager")
 public:
  void Start() override;
};
