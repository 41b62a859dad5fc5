#pragma once
// One row of "common_borrakhandle": an action of the character.
#include <cstdint>
#include <string>

#include "Sarvi/script/Record.h"
#include "Sarvi/script/RecordFields.h"
#include "Sarvi/script/common/Enums.h"

namespace cfg {

class BorrakHandleEntity final : public Record {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakHandleEntity");

  const std::int32_t Id;                    // "id", the table's key; also names the action's class
  const std::string Title;                  // "title"
  const std::string Describe;               // "describe"
  const bool Repeatable;                    // "repeatable"
  const std::string SkinName;               // "skin_name"
  const common::BorrakGradeType GradeType;  // "grade_type"

  explicit BorrakHandleEntity(const Json& json);
  static BorrakHandleEntity DeserializeBorrakHandleEntity(const Json& json) { return BorrakHandleEntity(json); }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
