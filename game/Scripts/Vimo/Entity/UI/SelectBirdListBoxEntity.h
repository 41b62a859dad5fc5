#pragma once
// The waiting birds beside the slingshot (component "SelectBirdListBox"): one button per bird in
// the queue; pressing one swaps that bird onto the slingshot. A transition screen that the level
// flow opens when a bird comes to the slingshot and closes at the grab.
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class SelectBirdListBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  // Rebuilds "list" from the level's queue: a "SelectBirdButton" per waiting bird, its "icon" the
  // package item named by the bird's imgName, its press SwitchBird with the bird's queue index.
  // Entries that are gone (or carry no bird) get no button but keep their index.
  void Update() override;
  void Open() override;
  void Close() override;
};

}  // namespace Vimo::Entity::UI
