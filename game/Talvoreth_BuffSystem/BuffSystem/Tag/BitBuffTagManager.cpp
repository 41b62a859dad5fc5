/*
 * Answers both tag questions through Test, which picks a row by the new buff's tag and masks the
 * held buff's tag with it. Awake only logs missing or short tables; the exception comes when a
 * rule is asked for.
 */
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagManager.h"

#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(Talvoreth::BuffSystem::BitBuffTagManager);

namespace Talvoreth::BuffSystem {

void BitBuffTagManager::Awake() {
  if (!tagData) {
    engine::Log::Error("Tag数据丢失");
    return;
  }
  for (auto [rows, name] :
       {std::pair{&tagData->removedTags, "removedTags"}, std::pair{&tagData->blockTags, "blockTags"}})
    if (rows->size() < static_cast<size_t>(BitBuffTagData::kRows))
      engine::Log::Error(DataName() + ": " + name + " has " + std::to_string(rows->size()) +
                         " rows; the tag rules need " + std::to_string(BitBuffTagData::kRows));
}

bool BitBuffTagManager::IsTagRemoveOther(BuffTag tag, BuffTag other) {
  // Returning before Test lets an untagged buff through even when there is no tag data.
  if (tag == BuffTag::none) return false;
  // The empty table only stands in for missing data: Test throws for that before it looks at the
  // table.
  return Test(tag, other, tagData ? tagData->RemovedTags() : std::vector<int>{}, "removedTags");
}

bool BitBuffTagManager::IsTagCanAddWhenHaveOther(BuffTag tag, BuffTag other) {
  if (tag == BuffTag::none) return false;
  return Test(tag, other, tagData ? tagData->BlockTags() : std::vector<int>{}, "blockTags");
}

bool BitBuffTagManager::Test(BuffTag tag, BuffTag other, const std::vector<int>& table, const char* tableName) const {
  // Must come before the row lookup: the sign bit alone would give row 32, one past the last.
  if (TagBits(tag) < 0) throw BuffException("使用了负标签");
  if (!tagData) throw BuffException("Tag数据丢失");
  int row = BitBuffTagData::GetIndex(tag);
  if (row >= static_cast<int>(table.size()))
    throw BuffException(DataName() + ": " + tableName + " has no row " + std::to_string(row) + " (the tag rules need " +
                        std::to_string(BitBuffTagData::kRows) + " rows)");
  // One shared bit is enough: a held tag2 | tag3 is 6, and 6 & 4 gives 4, so a row holding tag3
  // matches.
  return (TagBits(other) & table[row]) > 0;
}

std::string BitBuffTagManager::DataName() const {
  return tagData && !tagData->resourcePath.empty() ? tagData->resourcePath + ".json" : "tag data";
}

void BitBuffTagManager::Fields(engine::FieldVisitor& v) { v("tagData", tagData); }

}  // namespace Talvoreth::BuffSystem
