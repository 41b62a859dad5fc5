#pragma once
// One row of "common_borrakbuff": a timed effect of the character.
#include <cstdint>
#include <string>

#include "Sarvi/script/Record.h"
#include "Sarvi/script/RecordFields.h"
#include "Sarvi/script/common/Enums.h"

namespace cfg {

class BorrakBuffEntity final : public Record {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakBuffEntity");

  const std::int32_t Id;                    // "id", the table's key
  const std::string Title;                  // "title"
  const std::string Describe;               // "describe"
  const float Duration;                     // "duration", seconds
  const float Value;                        // "value", for the effect's own use
  const common::BorrakGradeType GradeType;  // "grade_type"

  explicit BorrakBuffEntity(const Json& json);
  static BorrakBuffEntity DeserializeBorrakBuffEntity(const Json& json) { return BorrakBuffEntity(json); }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
