#pragma once
// The carried prop's skill buttons in the lower-left corner (component "PropSkillBox"), shown
// from a launch whose prop has a usable skill until the next bird, with the uses left. "click"
// stands for a one-shot skill; a switched skill shows "activate" while it is on and "disable"
// while it is off. All three buttons use the level's current prop skill. A transition screen.
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class PropSkillBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  // The count (hidden for an unlimited skill), the button for the skill's kind and state, and
  // the icon "Prop" + the prop's id on all three. Nothing without a current prop skill.
  void Update() override;
  void Open() override;
  void Close() override;

  // Any of the three buttons.
  void OnSkillClick();
};

}  // namespace Vimo::Entity::UI
