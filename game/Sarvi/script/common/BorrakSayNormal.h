/*
 * Keys BorrakSayNormalEntity records by Id; Tables loads it first, so a failure here leaves the
 * other files unread.
 */
#pragma once
// The table of "common_borraksaynormal.json".
#include "Sarvi/script/BorrakSayNormalEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class BorrakSayNormal final : public Table<BorrakSayNormalEntity, &BorrakSayNormalEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_borraksaynormal";
  using Table::Table;
};

}  // namespace cfg::common
