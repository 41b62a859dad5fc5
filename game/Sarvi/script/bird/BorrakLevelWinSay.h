/*
 * Keys its records by Level instead of Id, so two records with the same Level make the load fail.
 */
#pragma once
// The table of "bird_borraklevelwinsay.json".
#include "Sarvi/script/BorrakLevelWinSayEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::bird {

class BorrakLevelWinSay final : public Table<BorrakLevelWinSayEntity, &BorrakLevelWinSayEntity::Level> {
 public:
  static constexpr const char* kFileName = "bird_borraklevelwinsay";
  using Table::Table;
};

}  // namespace cfg::bird
