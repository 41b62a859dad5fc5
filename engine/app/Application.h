#pragma once
// Start-up settings of the running program: its command line, folders, platform kind and screen.
// The run's own settings (seed, headless, screen size, folders) live in engine/core/RunSettings,
// which SetOptions fills and the rest of the engine reads; the calls below that read them are
// kept for the game. Nothing in the engine outside engine/app/ includes this header.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/RunSettings.h"

namespace engine {

// Which role the running build plays. The Linux desktop build plays the desktop role.
enum class PlatformKind { Desktop, Android, Other };

struct AppOptions {
  bool dev = false;              // --dev: developer mode (the game's developer log lines are written)
  bool headless = false;         // --headless: no window, fixed frame time, no sleeping
  bool fixedFrames = false;      // --fixed-frames: a window steps fixed 1/60 s frames, sound on the frame clock
  std::optional<uint32_t> seed;  // --seed N: the random seed (none: 1 headless, else from the device)
  long long frames = -1;         // --frames N: quit after N frames (-1: run until closed)
  std::string scene = "Title";   // --scene NAME: the first scene
  std::string level;             // --level AREA:LEVEL, as given ("" when absent)
  int levelArea = 0, levelNumber = 0;
  std::string inputFile;          // --input FILE: scripted input events
  std::string screenshotFile;     // --screenshot FILE: PNG of the last drawn frame on exit
  long long screenshotEvery = 0;  // --screenshot-every N: a PNG of every Nth frame (0: none)
  std::string screenshotDir;      // --screenshot-dir DIR: where those go, DIR/frame-<number>.png
  std::string dataDir;            // --data-dir DIR: overrides the data folder
  std::string assetsDir;          // tests: overrides the resource root (not a command-line option)
  bool help = false;
};

class Application {
 public:
  // Parses the command line. On a bad option or value returns nullopt and fills `error`.
  // --screenshot-every and --screenshot-dir come together; a --screenshot-dir that exists must be
  // a folder (one that doesn't is made when the run starts); neither goes with --headless.
  static std::optional<AppOptions> ParseArgs(int argc, char** argv, std::string& error);
  // The usage text: every option with what it does.
  static std::string Usage();

  // Options in force (set by the program at start-up, or by tests). SetOptions also sets the run
  // settings that the options carry (headless, seed, data folder, resource root); it keeps the
  // screen size and the persistent folder.
  static const AppOptions& options();
  static void SetOptions(const AppOptions& o);

  // Developer mode: the equivalent of running inside the engine's editor.
  static bool isEditor() { return options().dev; }
  static PlatformKind platform() { return platform_; }
  static void SetPlatformForTests(PlatformKind p) { platform_ = p; }

  // The data folder shipped beside the program (data/), or --data-dir.
  static std::string dataPath() { return RunSettings::DataPath(); }
  // The user's persistent data folder (honours an absolute XDG_DATA_HOME). Ends with '/'.
  static std::string persistentDataPath() { return RunSettings::PersistentDataPath(); }
  static void SetPersistentDataPathForTests(const std::string& p) { RunSettings::SetPersistentDir(p); }

  // Screen size in pixels (the window's drawable size; 1072 x 603 headless).
  static int screenWidth() { return RunSettings::Get().screenWidth; }
  static int screenHeight() { return RunSettings::Get().screenHeight; }
  static void SetScreenSize(int w, int h) { RunSettings::SetScreenSize(w, h); }

  // Keeps the display from sleeping while the game runs.
  static void SetKeepScreenAwake(bool on);

  // Asks the main loop to end after the current frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void ClearQuit() { quitRequested_ = false; }

  static constexpr int kDesignWidth = RunSettings::kDesignWidth;
  static constexpr int kDesignHeight = RunSettings::kDesignHeight;

 private:
  static inline PlatformKind platform_ = PlatformKind::Desktop;
  static inline bool quitRequested_ = false;
};

}  // namespace engine
