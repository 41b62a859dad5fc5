/*
 * Reads a level key and its text, both required, and prints them in the form "{
 * level:103,content:...,}".
 */
#include "Sarvi/script/BorrakLevelWinSayEntity.h"

namespace cfg {

using namespace detail;

BorrakLevelWinSayEntity::BorrakLevelWinSayEntity(const Json& json)
    : Level(ReadInt(json, "level")), Content(ReadString(json, "content")) {}

std::string BorrakLevelWinSayEntity::ToString() const {
  return RecordText().Add("level", Level).Add("content", Content).Finish();
}

}  // namespace cfg
