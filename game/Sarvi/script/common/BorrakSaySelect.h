/*
 * Keys BorrakSaySelectEntity records by Id; the table can't be copied, so Tables hands out a
 * reference to it.
 */
#pragma once
// The table of "common_borraksayselect.json".
#include "Sarvi/script/BorrakSaySelectEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class BorrakSaySelect final : public Table<BorrakSaySelectEntity, &BorrakSaySelectEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_borraksayselect";
  using Table::Table;
};

}  // namespace cfg::common
