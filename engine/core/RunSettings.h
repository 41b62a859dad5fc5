#pragma once
// The settings of this run: its random seed, headless or windowed, the screen's size and the
// folders it reads and writes. The program fills them once at start-up from its command line
// (engine/app/Application); tests set their own. Everything else in the engine reads them here.
// Main thread only.
#include <cstdint>
#include <string>

namespace engine {

struct RunSettings {
  // The seed of a run given none: every --headless run, and every test that sets none. (A
  // windowed run without --seed draws one seed from the device at start-up instead.)
  static constexpr uint32_t kDefaultSeed = 1;
  // The screen the game is laid out for; the headless screen.
  static constexpr int kDesignWidth = 1072;
  static constexpr int kDesignHeight = 603;

  uint32_t seed = kDefaultSeed;    // the one random source's seed (engine/core/Random)
  bool headless = false;           // no window, fixed 1/60 s frames, sound on the frame clock
  bool fixedFrames = false;        // a window that steps as headless: fixed 1/60 s frames, sound on the frame clock
  int screenWidth = kDesignWidth;  // the window's drawable size in pixels
  int screenHeight = kDesignHeight;
  std::string dataDir;        // the data folder; "" is data/ beside the program
  std::string assetsDir;      // the resource root; "" is assets/ beside the program
  std::string persistentDir;  // the user's data folder; "": under XDG_DATA_HOME or HOME (see PersistentDataPath)

  // The settings in force, and replacing them whole.
  static const RunSettings& Get();
  static void Set(const RunSettings& settings);
  // The window's size changes while the game runs.
  static void SetScreenSize(int width, int height);
  static void SetPersistentDir(const std::string& dir);

  // True when frames are a fixed 1/60 s and sounds end by the frame clock: headless, or a window
  // with fixedFrames. A run then repeats frame for frame from its seed and input script, window or not.
  static bool OnFrameClock();

  // The folders, resolved: the one set, or the default (the first two without a trailing '/';
  // the persistent folder ends with '/'). The default persistent folder, "$XDG_DATA_HOME/Borrak/"
  // or "$HOME/.local/share/Borrak/" (an XDG_DATA_HOME that is empty or relative is ignored), is
  // made on first use;
  // when it can't be made, PersistentDataPath is "" (nothing may be saved: never the working
  // folder) and PersistentDataProblem says why, naming the folder.
  static std::string AssetsPath();
  static std::string DataPath();
  static std::string PersistentDataPath();
  static std::string PersistentDataProblem();
  // The folder holding the running program, ending with '/'.
  static std::string ProgramDir();
};

}  // namespace engine
