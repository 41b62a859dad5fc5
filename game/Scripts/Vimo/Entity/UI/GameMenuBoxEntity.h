#pragma once
// The options screen that also pauses the game (component "GameMenuBox"): three volume sliders,
// "back" and "toTitle". A transition screen: opening stops the game at once (time scale 0, the
// game manager's `paused`); the game resumes only when the closing transition has ended, and
// every close ends that way, also one of a menu that was not open (VimoManager::CloseAll).
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class GameMenuBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  void Update() override {}
  void Open() override;
  void Close() override;

 private:
  // A slider child: range 0..1, set from `volume` now, writing into it when the player moves it.
  void SetUpSlider(std::string_view childName, float& volume);
  void OnBackClick() { Close(); }
  void OnToTitleClick();
};

}  // namespace Vimo::Entity::UI
