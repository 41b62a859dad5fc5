#pragma once
// The banner that announces a new wave (component "WaveTextBox"). It shows, plays its transition
// "t0" and hides itself when that ends; a banner screen.
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class WaveTextBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  // "text" shows the number of the wave that has just started.
  void Update() override;
  void Open() override;
  void Close() override { ClosePlain(); }
};

}  // namespace Vimo::Entity::UI
