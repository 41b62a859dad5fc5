#include "engine/app/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace engine {
namespace {
AppOptions& Opts() {
  static AppOptions o;
  return o;
}
std::string& PersistentOverride() {
  static std::string p;
  return p;
}
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}
}  // namespace

std::string Application::Usage() {
  return "usage: borrak [options]\n"
         "  --dev               developer mode: the game's developer log lines are written\n"
         "  --data-dir DIR      read the configuration tables from DIR instead of data/ beside the program\n"
         "  --headless          no window (SDL dummy drivers), a 1072x603 screen, fixed 1/60 s frames\n"
         "  --frames N          quit cleanly (exit 0) after N frames\n"
         "  --scene NAME        the first scene (default \"Title\")\n"
         "                      developer scenes: BuffExample (the buff framework's example), DevProbes\n"
         "  --level AREA:LEVEL  start in that level, as if chosen on the level screen\n"
         "  --input FILE        feed frame-stamped input events from a JSON file (see README)\n"
         "  --screenshot FILE   write the last drawn frame as a PNG on exit (needs a window)\n"
         "  --help              this text\n";
}

std::optional<AppOptions> Application::ParseArgs(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      if (out.empty()) {
        error = "option " + a + " needs a non-empty value";
        return false;
      }
      return true;
    };
    std::string v;
    if (a == "--dev") {
      o.dev = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return std::nullopt;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      long long n = 0;
      if (!ParseInt(v, n) || n < 0) {
        error = "--frames takes a whole number of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--level") {
      if (!value(o.level)) return std::nullopt;
      auto colon = o.level.find(':');
      long long area = 0, level = 0;
      if (colon == std::string::npos || !ParseInt(o.level.substr(0, colon), area) ||
          !ParseInt(o.level.substr(colon + 1), level) || area < 0 || area > 1000000 || level < -1 ||
          level > 1000000) {
        error = "--level takes AREA:LEVEL (e.g. 1:2), not '" + o.level + "'";
        return std::nullopt;
      }
      o.levelArea = static_cast<int>(area);
      o.levelNumber = static_cast<int>(level);
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

const AppOptions& Application::options() { return Opts(); }
void Application::SetOptions(const AppOptions& o) { Opts() = o; }

std::string Application::programDir() {
  static std::string dir = [] {
    char* base = SDL_GetBasePath();
    std::string d = base ? base : "./";
    SDL_free(base);
    return d;
  }();
  return dir;
}

std::string Application::assetsPath() {
  if (!Opts().assetsDir.empty()) return Opts().assetsDir;
  return programDir() + "assets";
}

std::string Application::dataPath() {
  if (!Opts().dataDir.empty()) return Opts().dataDir;
  return programDir() + "data";
}

void Application::SetPersistentDataPathForTests(const std::string& p) { PersistentOverride() = p; }

std::string Application::persistentDataPath() {
  if (!PersistentOverride().empty()) {
    std::string p = PersistentOverride();
    if (p.back() != '/') p += '/';
    return p;
  }
  static std::string path = [] {
    char* pref = SDL_GetPrefPath("", "Borrak");
    std::string p = pref ? pref : "./";
    SDL_free(pref);
    return p;
  }();
  return path;
}

void Application::SetKeepScreenAwake(bool on) {
  keepAwake_ = on;
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
}

}  // namespace engine
