#pragma once
// The character's item slot. The manager makes an empty one; nothing else fills it yet.
#include <memory>

#include "engine/render/Sprite.h"

namespace Borrak::Entity {

class BorrakItemEntity {
 public:
  bool hasItem = false;
  std::shared_ptr<engine::Sprite> itemImg;  // may be absent

  // Stores the picture; hasItem tells whether one was given. Always true.
  bool SetItem(std::shared_ptr<engine::Sprite> img) {
    itemImg = std::move(img);
    hasItem = itemImg != nullptr;
    return true;
  }
  void RemoveItem() {
    itemImg.reset();
    hasItem = false;
  }
};

}  // namespace Borrak::Entity
