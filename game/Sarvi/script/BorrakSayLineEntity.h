#pragma once
// The eleven fields shared by the normal, effect, option and fixed line records.
#include <cstdint>
#include <string>

#include "Sarvi/script/Record.h"
#include "Sarvi/script/RecordFields.h"
#include "Sarvi/script/common/Enums.h"

namespace cfg {

class BorrakSayLineEntity : public Record {
 public:
  const std::int32_t Id;                              // "id", the table's key
  const std::int32_t GroupId;                         // "group_id"
  const std::string Content;                          // "content"
  const std::string SoundName;                        // "sound_name"
  const bool Repeatable;                              // "repeatable"
  const std::string SkinName;                         // "skin_name"
  const common::BorrakBehaviorType NextBehaviorType;  // "next_behavior_type"
  const std::int32_t NextId;                          // "next_id"
  const common::BorrakSayType NextSayType;            // "next_say_type"
  const common::BorrakNextType NextTrigger;           // "next_trigger"
  const common::BorrakGradeType GradeType;            // "grade_type"

  std::string ToString() const override;

 protected:
  explicit BorrakSayLineEntity(const Json& json);
};

}  // namespace cfg
