#pragma once
// The end-of-level screen of a lost level (component "FailBox"): the score, a fixed line,
// "replay" and "toTitle". A transition screen.
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class FailBoxEntity : public DefaultComponentEntity {
 public:
  static constexpr const char* kLine = "菜。";

  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  // "score" shows the score, "text" the fixed line.
  void Update() override;
  void Open() override;
  void Close() override;

 private:
  void OnReplayClick();
  void OnToTitleClick();
};

}  // namespace Vimo::Entity::UI
