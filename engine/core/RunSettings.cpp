#include "engine/core/RunSettings.h"

#include <SDL.h>

namespace engine {
namespace {
RunSettings& Current() {
  static RunSettings s;
  return s;
}
}  // namespace

const RunSettings& RunSettings::Get() { return Current(); }
void RunSettings::Set(const RunSettings& settings) { Current() = settings; }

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
  // Worked out once: SDL creates the folder on the way.
  static const std::string pref = [] {
    char* p = SDL_GetPrefPath("", "Borrak");
    std::string s = p ? p : "./";
    SDL_free(p);
    return s;
  }();
  return pref;
}

}  // namespace engine
