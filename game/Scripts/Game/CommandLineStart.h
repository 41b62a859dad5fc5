#pragma once
// The developer and test switch --level AREA:LEVEL: the usual start-up loading, then that area
// and level chosen as if on the level screen (a locked level too), and the level scene first.
namespace Game {

// Returns false (logged) when the area or the level doesn't exist; the title then comes first.
bool PrepareCommandLineLevel(int areaId, int level);

}  // namespace Game
