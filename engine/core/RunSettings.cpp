#include "engine/core/RunSettings.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
RunSettings& Current() {
  static RunSettings s;
  return s;
}
// The user's data folder, worked out once and made on the way: "$XDG_DATA_HOME/Borrak/", or
// "$HOME/.local/share/Borrak/". As the XDG rules say, an XDG_DATA_HOME that is empty or not an
// absolute path is ignored (an empty one would put the save at the filesystem's root, a relative
// one under whatever folder the game was started from); a HOME that isn't absolute is no home.
// When there is no folder, or it can't be made, there is none: the progress must never land in
// the folder the game was started from.
struct PrefFolder {
  std::string folder, problem;
};
bool Absolute(const char* path) { return path && path[0] == '/'; }
const PrefFolder& Pref() {
  static const PrefFolder pref = [] {
    PrefFolder f;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (Absolute(xdg)) base = xdg;
    else if (Absolute(home)) base = std::string(home) + "/.local/share";
    if (base.empty()) {
      f.problem = "no data folder for the save: neither XDG_DATA_HOME nor HOME is set to an absolute path";
      return f;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string folder = base + "/Borrak";
    std::error_code ec;
    bool made = std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec)) {
      if (made)  // the player's own: nobody else reads their progress
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     ec);
      f.folder = folder + "/";
      return f;
    }
    f.problem = "the data folder " + folder + "/ couldn't be made (" +
                (ec ? ec.message() : std::string("something in the way is not a folder")) + ")";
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
