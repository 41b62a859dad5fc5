/*
 * Keys BorrakSayFixedEntity records by Id; uniqueness is checked within this table only, not
 * against the other line tables.
 */
#pragma once
// The table of "common_borraksayfixed.json".
#include "Sarvi/script/BorrakSayFixedEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class BorrakSayFixed final : public Table<BorrakSayFixedEntity, &BorrakSayFixedEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_borraksayfixed";
  using Table::Table;
};

}  // namespace cfg::common
