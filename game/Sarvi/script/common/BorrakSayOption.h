/*
 * Keys BorrakSayOptionEntity records by Id; kFileName is both what the loader is asked for and
 * what errors name.
 */
#pragma once
// The table of "common_borraksayoption.json".
#include "Sarvi/script/BorrakSayOptionEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class BorrakSayOption final : public Table<BorrakSayOptionEntity, &BorrakSayOptionEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_borraksayoption";
  using Table::Table;
};

}  // namespace cfg::common
