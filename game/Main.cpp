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
    if (!o.level.empty() && Game::PrepareCommandLineLevel(o.levelArea, o.levelNumber)) {
      engine::AppOptions started = o;
      started.scene = "Level";
      engine::Application::SetOptions(started);
    }
  });
}
