#pragma once
// The props the player can put on the bird (component "SelectPropListBox"): a "SelectPropButton"
// per waiting prop with its icon and price, the carried prop's name and description, "cancel",
// which takes the carried prop off, and "show", which folds the list away and back. The fold
// lasts the whole run: opening and closing the screen keep it. A transition screen that the level
// flow opens when a bird comes to the slingshot and closes at the grab.
#include <string>

#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class SelectPropListBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  static constexpr const char* kFree = "免费";
  static constexpr const char* kNoPropTitle = "没有";
  static constexpr const char* kNoPropContent = "未携带道具";
  static constexpr const char* kShowLabel = "显";  // the list is folded away
  static constexpr const char* kHideLabel = "隐";  // the list shows

  // What a prop's button reads: "免费" for exactly 0, else the price as a number.
  static std::string PriceText(float price);

  void Init() override;
  // Rebuilds "list" from the level's props; a button passes its prop's index in the level's list
  // (entries that are gone get no button but keep their index).
  void Update() override;
  // The carried prop's name and description, shown while the screen is; "没有" / "未携带道具",
  // hidden, without one.
  void UpdateDesc();
  void Open() override;
  void Close() override;

  // The buttons.
  void OnShowClick();
  void OnCancelClick();
};

}  // namespace Vimo::Entity::UI
