#pragma once
// The developer and test switch --level AREA:LEVEL: the usual start-up loading, then that area
// and level chosen as if on the level screen (a locked level too), and the level scene first.
#include <string>

namespace Game {

// Returns false (logged, and said in `why` when given) when the area or the level doesn't exist,
// or the level's layout template is missing.
bool PrepareCommandLineLevel(int areaId, int level, std::string* why = nullptr);

}  // namespace Game
