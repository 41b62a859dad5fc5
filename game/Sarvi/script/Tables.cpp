/*
 * Fetches each file's JSON through the loader, builds its table, and then resolves references
 * across the tables. Control runs from the constructor through Build for each member and ends in
 * ResolveRef. An exception at any step leaves the constructor, so a Tables object exists only
 * fully loaded.
 */
#include "Sarvi/script/Tables.h"

namespace cfg {
namespace {

// Built in place (the tables can't be moved: their maps point into their lists).
template <typename T>
T Build(const Tables::Loader& loader) {
  // Outside the try, so an error thrown by the loader itself passes on without SetFile.
  Json value = loader(T::kFileName);
  try {
    return T(value);
  } catch (ConfigError& e) {
    e.SetFile(T::kFileName);
    throw;
  }
}

}  // namespace

Tables::Tables(const Loader& loader)
    : borrakSayNormal_(Build<common::BorrakSayNormal>(loader)),
      borrakSayEffect_(Build<common::BorrakSayEffect>(loader)),
      borrakSaySelect_(Build<common::BorrakSaySelect>(loader)),
      borrakSayOption_(Build<common::BorrakSayOption>(loader)),
      borrakSayFixed_(Build<common::BorrakSayFixed>(loader)),
      borrakHandle_(Build<common::BorrakHandle>(loader)),
      borrakBuff_(Build<common::BorrakBuff>(loader)),
      gameDifficulty_(Build<common::GameDifficulty>(loader)),
      borrakLevelWinSay_(Build<bird::BorrakLevelWinSay>(loader)),
      birdArea_(Build<bird::BirdArea>(loader)) {
  // Runs once every member is built, so a record can look into a table loaded after its own.
  ResolveRef();
}

void Tables::ResolveRef() const {
  borrakSayNormal_.ResolveRef(*this);
  borrakSayEffect_.ResolveRef(*this);
  borrakSaySelect_.ResolveRef(*this);
  borrakSayOption_.ResolveRef(*this);
  borrakSayFixed_.ResolveRef(*this);
  borrakHandle_.ResolveRef(*this);
  borrakBuff_.ResolveRef(*this);
  gameDifficulty_.ResolveRef(*this);
  borrakLevelWinSay_.ResolveRef(*this);
  birdArea_.ResolveRef(*this);
}

}  // namespace cfg
