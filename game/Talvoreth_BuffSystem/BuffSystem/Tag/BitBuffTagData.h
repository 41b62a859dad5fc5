#pragma once
// Tag rules as two tables of 32 bit masks. A new buff uses the row of its lowest tag bit
// (tag1 -> row 1, ..., tag31 -> row 31; row 0 is never read):
//   removedTags[r]  the held tags that such a buff pushes out
//   blockTags[r]    the held tags that keep such a buff out
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/BuffTag.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BuffTagData.h"

namespace Talvoreth::BuffSystem {

class BitBuffTagData : public BuffTagData {
  ENGINE_CLASS(BitBuffTagData, "Talvoreth.BuffSystem.BitBuffTagData")
 public:
  static constexpr int kRows = 32;

  std::vector<int> removedTags;
  std::vector<int> blockTags;

  std::vector<int> RemovedTags() const { return removedTags; }
  std::vector<int> BlockTags() const { return blockTags; }
  // 0 for none, otherwise the position of the lowest set bit plus 1.
  static int GetIndex(BuffTag tag);
  // Both tables: 32 rows of 0.
  void Initialize();

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Talvoreth::BuffSystem
