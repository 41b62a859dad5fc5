/*
 * Gives access to BorrakSayEffectEntity records by Id; Get throws for an unknown Id, while
 * GetOrDefault returns nullptr.
 */
#pragma once
// The table of "common_borraksayeffect.json".
#include "Sarvi/script/BorrakSayEffectEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class BorrakSayEffect final : public Table<BorrakSayEffectEntity, &BorrakSayEffectEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_borraksayeffect";
  using Table::Table;
};

}  // namespace cfg::common
