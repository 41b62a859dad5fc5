/*
 * Gives fixed lines a distinct type on top of the shared line fields, which the base constructor
 * reads and checks.
 */
#pragma once
// One row of "common_borraksayfixed".
#include "Sarvi/script/BorrakSayLineEntity.h"

namespace cfg {

class BorrakSayFixedEntity final : public BorrakSayLineEntity {
 public:
  // Hashed from this string, so editing it changes the id.
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakSayFixedEntity");

  explicit BorrakSayFixedEntity(const Json& json) : BorrakSayLineEntity(json) {}
  static BorrakSayFixedEntity DeserializeBorrakSayFixedEntity(const Json& json) { return BorrakSayFixedEntity(json); }

  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
