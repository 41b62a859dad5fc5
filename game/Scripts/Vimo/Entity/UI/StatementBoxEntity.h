#pragma once
// The statement page (component "StatementBox"), opened over the title; "back" closes it.
// A plain screen with fixed content.
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class StatementBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  void Update() override {}
  void Open() override { OpenPlain(); }
  void Close() override { ClosePlain(); }

 private:
  void OnBackClick() { Close(); }
};

}  // namespace Vimo::Entity::UI
