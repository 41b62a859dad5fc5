/*
 * Gives effect lines their own type id; the reading of fields and the text form come from the base
 * class.
 */
#pragma once
// One row of "common_borraksayeffect".
#include "Sarvi/script/BorrakSayLineEntity.h"

namespace cfg {

class BorrakSayEffectEntity final : public BorrakSayLineEntity {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakSayEffectEntity");

  explicit BorrakSayEffectEntity(const Json& json) : BorrakSayLineEntity(json) {}
  static BorrakSayEffectEntity DeserializeBorrakSayEffectEntity(const Json& json) {
    return BorrakSayEffectEntity(json);
  }

  // The base leaves this pure, and its ToString names no type.
  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
