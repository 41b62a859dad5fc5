/*
 * Makes option lines a concrete record type, with loading and printing left to the shared line
 * class.
 */
#pragma once
// One row of "common_borraksayoption".
#include "Sarvi/script/BorrakSayLineEntity.h"

namespace cfg {

class BorrakSayOptionEntity final : public BorrakSayLineEntity {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakSayOptionEntity");

  // A reader's exception leaves through here, so no partly read line survives.
  explicit BorrakSayOptionEntity(const Json& json) : BorrakSayLineEntity(json) {}
  static BorrakSayOptionEntity DeserializeBorrakSayOptionEntity(const Json& json) {
    return BorrakSayOptionEntity(json);
  }

  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
