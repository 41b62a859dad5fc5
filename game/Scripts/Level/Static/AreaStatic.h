#pragma once
// The player's progress for the whole run: every area with its levels, the area and the level
// now chosen, and the link to the save store, which keeps the whole list under "allArea".
#include <deque>
#include <string>
#include <vector>

#include "Scripts/Level/Entity/Area/AreaEntity.h"

namespace Level::Static {

class AreaStatic {
 public:
  using AreaEntity = Level::Entity::Area::AreaEntity;
  using LevelEntity = Level::Entity::Area::LevelEntity;

  static constexpr const char* kSaveKey = "allArea";

  // All areas, in the order they were first created. The current area and level point into it,
  // except for the placeholders they start as (a deque: appending keeps those pointers valid).
  static std::deque<AreaEntity> allArea;
  static AreaEntity* currentArea;
  static LevelEntity* currentLevel;

  // Once per run: the saved list, merged with the area table, saved again.
  static void InItData();
  // Loads the saved list when the list is empty.
  static void ReadAreaInfo();
  // Merges the area table into the list and saves.
  static void UpdateAreaInfo();
  // Saves the list. Another copy of the game may have saved since this one read the file: what
  // is written is the list merged with the saved one (MergeSaved), so no copy loses a win.
  static void SaveAreaInfo();
  // Folds the saved list `onDisk` into `mine`: a level's won, open and character-killed flags
  // and its best score only grow (levels matched by position in areas of the same id); an area
  // only `onDisk` has is added.
  static void MergeSaved(std::vector<AreaEntity>& mine, const std::vector<AreaEntity>& onDisk);
  // Chooses level `level` of the current area (-1 keeps the current level) and loads "Level".
  static void LoadLevel(int level);
  static void SetCurrentArea(int areaId);
  static void SetCurrentArea(AreaEntity& area);

  static bool isLoaded() { return isLoad_; }
  static AreaEntity& placeholderArea() { return placeholderArea_; }
  static LevelEntity& placeholderLevel() { return placeholderLevel_; }
  // The run-wide reset seam for tests.
  static void ResetForTests();

 private:
  // Reads "allArea" from the store, repairing what can be repaired (each fix logged).
  static bool ReadSaved(std::deque<AreaEntity>& out);

  static inline bool isLoad_ = false;
  static inline int readDepth_ = 0;
  static AreaEntity placeholderArea_;
  static LevelEntity placeholderLevel_;
};

}  // namespace Level::Static
