/*
 * Makes ordinary lines a concrete record type; the only thing added to the shared line is the type
 * id.
 */
#pragma once
// One row of "common_borraksaynormal".
#include "Sarvi/script/BorrakSayLineEntity.h"

namespace cfg {

class BorrakSayNormalEntity final : public BorrakSayLineEntity {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakSayNormalEntity");

  explicit BorrakSayNormalEntity(const Json& json) : BorrakSayLineEntity(json) {}
  // Returned as a fresh temporary, so the const fields are never assigned.
  static BorrakSayNormalEntity DeserializeBorrakSayNormalEntity(const Json& json) {
    return BorrakSayNormalEntity(json);
  }

  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
