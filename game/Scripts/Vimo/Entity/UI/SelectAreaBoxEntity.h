#pragma once
// The area choice (component "SelectAreaBox"): one "AreaButton" per saved area that the area
// table still lists, with the area's picture; an available area leads to its level choice, the
// others do nothing. A saved area the table no longer lists is left off (its record stays in the
// save). "back" returns to the title. A plain screen; the list is rebuilt each time it opens.
#include <cstddef>

#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class SelectAreaBoxEntity : public DefaultComponentEntity {
 public:
  static constexpr const char* kItemName = "AreaButton";

  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  void Update() override;
  void Open() override { OpenPlain(); }
  void Close() override { ClosePlain(); }

 private:
  void OnBackClick();
  // The area at `index` of AreaStatic::allArea becomes the current one; its levels show.
  void ChooseArea(std::size_t index);
};

}  // namespace Vimo::Entity::UI
