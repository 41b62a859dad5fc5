#pragma once
// One line of the character: from one of the five line tables, or made in code (Custom).
// Records are shared, not copied: the manager's maps, the behaviour that speaks a line, its
// player and the behaviour manager's current line all hold the same object.
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Borrak/Enum/BorrakEnums.h"

namespace cfg {
class BorrakSayNormalEntity;
class BorrakSayEffectEntity;
class BorrakSaySelectEntity;
class BorrakSayOptionEntity;
class BorrakSayFixedEntity;
}  // namespace cfg

namespace Borrak::Entity {

class BorrakSayEntity {
 public:
  std::int32_t id = 0;  // 1 for a custom line
  // The lines of one group (within one type) are alternatives, one drawn at random.
  std::int32_t groupId = 0;
  Enum::SayType type = Enum::SayType::Normal;
  std::string content;
  // The clip's name within the folder of the line's type.
  std::string soundName;
  // -1: until the sound stops, or 5 s without one.
  float sayTime = -1;
  Enum::NextBehaviorType nextBehaviorType = Enum::NextBehaviorType::None;
  // An action id for Handle, a group id for Talk; 0 or less: no follow-up.
  std::int32_t nextId = 0;
  Enum::SayType nextSayType = Enum::SayType::Normal;  // where a Talk follow-up's group is
  Enum::NextTrigger nextTrigger = Enum::NextTrigger::Immediate;
  // false: drawing this line removes its whole group for the rest of the level.
  bool repeatable = false;
  std::string skinName;  // empty: the skin stays as it is
  Enum::GradeType gradeType = Enum::GradeType::Neutral;
  // Questions only.
  float limitTime = 0;  // 0 or less: no limit
  std::string optionATitle;
  std::string optionBTitle;
  bool defaultOption = false;  // the answer at the limit: true yes, false no
  Enum::NextBehaviorType optionANextBehaviorType = Enum::NextBehaviorType::None;
  std::int32_t optionANextId = 0;
  Enum::SayType optionANextSayType = Enum::SayType::Normal;
  Enum::NextTrigger optionANextTrigger = Enum::NextTrigger::Immediate;
  Enum::NextBehaviorType optionBNextBehaviorType = Enum::NextBehaviorType::None;
  std::int32_t optionBNextId = 0;
  Enum::SayType optionBNextSayType = Enum::SayType::Normal;
  Enum::NextTrigger optionBNextTrigger = Enum::NextTrigger::Immediate;

  static constexpr const char* kDefaultYesTitle = "是";
  static constexpr const char* kDefaultNoTitle = "否";

  // A custom line: id and group 1, the sound name "1" when none is given, the given duration.
  static std::shared_ptr<BorrakSayEntity> CreateBorrakSay(const std::string& content, const std::string& soundName,
                                                          float duration);
  static std::shared_ptr<BorrakSayEntity> CreateBorrakSay(const cfg::BorrakSayNormalEntity& record);
  static std::shared_ptr<BorrakSayEntity> CreateBorrakSay(const cfg::BorrakSayEffectEntity& record);
  static std::shared_ptr<BorrakSayEntity> CreateBorrakSay(const cfg::BorrakSaySelectEntity& record);
  static std::shared_ptr<BorrakSayEntity> CreateBorrakSay(const cfg::BorrakSayOptionEntity& record);
  static std::shared_ptr<BorrakSayEntity> CreateBorrakSay(const cfg::BorrakSayFixedEntity& record);
};

}  // namespace Borrak::Entity
