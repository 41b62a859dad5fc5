#pragma once
// The title screen (component "TitleBox"): options, the way to the area choice, the statement
// page, and quitting. A plain screen.
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class TitleBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  void Update() override {}
  void Open() override { OpenPlain(); }
  void Close() override { ClosePlain(); }

 private:
  void OnOptionClick();
  void OnSelectLevelClick();
  void OnStatementClick();
  void OnExitClick();
};

}  // namespace Vimo::Entity::UI
