#pragma once
// One timed effect of the character, from the effect table (nothing of the bodies' buffs).
// The manager keeps one record per id; starting an effect may overwrite its duration and
// value, and later starts see what was written last.
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Borrak/Enum/BorrakEnums.h"

namespace cfg {
class BorrakBuffEntity;
}

namespace Borrak::Entity {

class BorrakBuffEntity {
 public:
  std::int32_t id = 0;
  std::string title;
  std::string describe;
  float duration = 0;  // seconds
  float value = 0;     // the effect's strength, as its class reads it
  Enum::GradeType gradeType = Enum::GradeType::Neutral;

  static std::shared_ptr<BorrakBuffEntity> CreateBorrakBuff(const cfg::BorrakBuffEntity& record);
};

}  // namespace Borrak::Entity
