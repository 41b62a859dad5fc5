#pragma once
// The run-wide registry of the object templates that code creates by id (birds, pigs, props,
// buildings by type), the spacing of the waiting birds, and the shared bird-state objects.
namespace Level::Static {

class LevelCommonStatic {
 public:
  static inline float birdIntervalDistance = 0.6f;

  // Fills the registry once per run; a second call does nothing.
  static void InitData();
  static bool isLoaded() { return isLoad_; }
  static void ResetForTests();

 private:
  static inline bool isLoad_ = false;
};

}  // namespace Level::Static
