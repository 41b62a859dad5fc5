// The program: parses the command line, then runs the game's main loop.
#include <cstdio>
#include <string>

#include "Scripts/Game/CommandLineStart.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = engine::Application::ParseArgs(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "borrak: %s\n%s", error.c_str(), engine::Application::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(engine::Application::Usage().c_str(), stdout);
    return 0;
  }
  engine::Application::SetOptions(*options);
  return engine::Engine::Run([] {
    const auto& o = engine::Application::options();
    if (o.level.empty()) return 0;
    // The area and the level are known once the tables and the save are read, here.
    std::string why;
    if (!Game::PrepareCommandLineLevel(o.levelArea, o.levelNumber, &why)) {
      std::fprintf(stderr, "borrak: --level %s: %s\n%s", o.level.c_str(), why.c_str(),
                   engine::Application::Usage().c_str());
      return 2;
    }
    engine::AppOptions started = o;
    started.scene = "Level";
    engine::Application::SetOptions(started);
    return 0;
  });
}
