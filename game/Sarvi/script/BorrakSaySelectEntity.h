#pragma once
// One row of "common_borraksayselect": a yes-or-no question with a follow-up for each answer.
#include <cstdint>
#include <string>

#include "Sarvi/script/Record.h"
#include "Sarvi/script/RecordFields.h"
#include "Sarvi/script/common/Enums.h"

namespace cfg {

class BorrakSaySelectEntity final : public Record {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakSaySelectEntity");

  const std::int32_t Id;                                     // "id", the table's key
  const std::int32_t GroupId;                                // "group_id"
  const std::string Content;                                 // "content"
  const std::string SoundName;                               // "sound_name"
  const bool Repeatable;                                     // "repeatable"
  const std::string SkinName;                                // "skin_name"
  const float LimitTime;                                     // "limit_time", seconds
  const std::string OptionATitle;                            // "option_a_title" (yes)
  const std::string OptionBTitle;                            // "option_b_title" (no)
  const common::BorrakBehaviorType OptionANextBehaviorType;  // "option_a_next_behavior_type"
  const std::int32_t OptionANextId;                          // "option_a_next_id"
  const common::BorrakSayType OptionANextSayType;            // "option_a_next_say_type"
  const common::BorrakNextType OptionANextTrigger;           // "option_a_next_trigger"
  const common::BorrakBehaviorType OptionBNextBehaviorType;  // "option_b_next_behavior_type"
  const std::int32_t OptionBNextId;                          // "option_b_next_id"
  const common::BorrakSayType OptionBNextSayType;            // "option_b_next_say_type"
  const common::BorrakNextType OptionBNextTrigger;           // "option_b_next_trigger"
  const bool DefaultOption;                                  // "default_option": true for A
  const common::BorrakBehaviorType NextBehaviorType;         // "next_behavior_type"
  const std::int32_t NextId;                                 // "next_id"
  const common::BorrakSayType NextSayType;                   // "next_say_type"
  const common::BorrakNextType NextTrigger;                  // "next_trigger"
  const common::BorrakGradeType GradeType;                   // "grade_type"

  explicit BorrakSaySelectEntity(const Json& json);
  static BorrakSaySelectEntity DeserializeBorrakSaySelectEntity(const Json& json) {
    return BorrakSaySelectEntity(json);
  }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
