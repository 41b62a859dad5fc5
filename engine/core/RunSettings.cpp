#include "engine/core/RunSettings.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {
RunSettings& Current() {
  static RunSettings s;
  return s;
}
// The user's data folder, worked out once: SDL creates it on the way. When it can't (no
// XDG_DATA_HOME or HOME, or something in the way that is not a folder) there is none: the
// progress must never land in whatever folder the game was started from.
struct PrefFolder {
  std::string folder, problem;
};
const PrefFolder& Pref() {
  static const PrefFolder pref = [] {
    PrefFolder f;
    if (char* p = SDL_GetPrefPath("", "Borrak")) {
      f.folder = p;
      SDL_free(p);
      return f;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if ((!xdg || !*xdg) && (!home || !*home)) {
      f.problem = "no data folder for the save: neither XDG_DATA_HOME nor HOME is set";
    } else {
      std::string base = xdg && *xdg ? std::string(xdg) : std::string(home) + "/.local/share";
      f.problem = "the data folder " + base + "/Borrak/ couldn't be made (" + SDL_GetError() + ")";
    }
    return f;
  }();
  return pref;
}
}  // namespace

const RunSettings& RunSettings::Get() { return Current(); }
void RunSettings::Set(const RunSettings& settings) { Current() = settings; }
bool RunSettings::OnFrameClock() { return Current().headless || Current().fixedFrames; }

void RunSettings::SetScreenSize(int width, int height) {
  Current().screenWidth = width;
  Current().screenHeight = height;
}

void RunSettings::SetPersistentDir(const std::string& dir) { Current().persistentDir = dir; }

std::string RunSettings::ProgramDir() {
  static const std::string dir = [] {
    char* base = SDL_GetBasePath();
    std::string d = base ? base : "./";
    SDL_free(base);
    return d;
  }();
  return dir;
}

std::string RunSettings::AssetsPath() {
  const std::string& dir = Get().assetsDir;
  return dir.empty() ? ProgramDir() + "assets" : dir;
}

std::string RunSettings::DataPath() {
  const std::string& dir = Get().dataDir;
  return dir.empty() ? ProgramDir() + "data" : dir;
}

std::string RunSettings::PersistentDataPath() {
  std::string dir = Get().persistentDir;
  if (!dir.empty()) {
    if (dir.back() != '/') dir += '/';
    return dir;
  }
  return Pref().folder;
}

std::string RunSettings::PersistentDataProblem() {
  if (!Get().persistentDir.empty()) return "";
  return Pref().problem;
}

}  // namespace engine
