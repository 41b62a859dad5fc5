/*
 * Maps a tag to its row in the rule tables, and fills both tables with empty rows.
 */
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagData.h"

#include <bit>
#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"

ENGINE_REGISTER_CLASS(Talvoreth::BuffSystem::BitBuffTagData);

namespace Talvoreth::BuffSystem {

int BitBuffTagData::GetIndex(BuffTag tag) {
  // std::countr_zero takes only unsigned types. For tag3 the bits are 4, with two trailing zeros,
  // so the row is 3.
  auto bits = static_cast<uint32_t>(TagBits(tag));
  return bits == 0 ? 0 : std::countr_zero(bits) + 1;
}

void BitBuffTagData::Initialize() {
  removedTags.assign(kRows, 0);
  blockTags.assign(kRows, 0);
}

void BitBuffTagData::Fields(engine::FieldVisitor& v) {
  v("removedTags", removedTags);
  v("blockTags", blockTags);
}

}  // namespace Talvoreth::BuffSystem
