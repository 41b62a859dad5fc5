/*
 * Holds BirdAreaEntity records keyed by Id, in the table that Tables builds last, after the other
 * nine.
 */
#pragma once
// The table of "bird_birdarea.json".
#include "Sarvi/script/BirdAreaEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::bird {

class BirdArea final : public Table<BirdAreaEntity, &BirdAreaEntity::Id> {
 public:
  static constexpr const char* kFileName = "bird_birdarea";
  using Table::Table;
};

}  // namespace cfg::bird
