#pragma once
// One action of the character, from the action table; its id also names its class.
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Borrak/Enum/BorrakEnums.h"

namespace cfg {
class BorrakHandleEntity;
}

namespace Borrak::Entity {

class BorrakHandleEntity {
 public:
  std::int32_t id = 0;
  std::string title;
  std::string describe;
  // false: taken by id once, it leaves the manager's map.
  bool repeatable = false;
  std::string skinName;  // shown while the action runs; empty: unchanged
  Enum::GradeType gradeType = Enum::GradeType::Neutral;

  static std::shared_ptr<BorrakHandleEntity> CreateBorrakHandle(const cfg::BorrakHandleEntity& record);
};

}  // namespace Borrak::Entity
