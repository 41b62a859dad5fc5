// libFuzzer target: input scripts (the --input file). The input is written to a file and read
// the way the program reads its script at start-up; a script that loads is fed, frame by frame
// as the frame loop feeds it, into the title screen, whose buttons may lead on into the game.
// A bad script may only be refused with an error naming the file; nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "../support/temp_dir.h"
#include "engine/app/Engine.h"
#include "engine/core/FramePhases.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "headless_engine.h"

namespace {

constexpr int kFrames = 90;

const std::string& ScriptFile() {
  static const testsupport::TempDir dir("fuzz-input");
  static const std::string file = (dir / "script.json").string();
  return file;
}

engine::ScriptedInput* current = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitHeadlessEngineForFuzzing();
  engine::FramePhases::AddHook(engine::Phase::Input, [] {
    engine::Input::BeginFrame();
    if (current) current->Feed(engine::Time::frameCount());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(ScriptFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::ScriptedInput script;
  std::string error;
  if (!script.LoadFile(ScriptFile(), error)) {
    if (!script.events().empty()) __builtin_trap();  // a refused script feeds nothing
    if (error.find(ScriptFile()) == std::string::npos) __builtin_trap();
    return 0;
  }
  engine::RunState::ResetRun();
  if (!engine::World::Get().LoadSceneNow("Title")) __builtin_trap();
  current = &script;
  for (int i = 0; i < kFrames && !script.finished(); ++i) engine::Engine::Frame(1.0 / 60);
  script.Feed(engine::Time::frameCount() + (1LL << 62));  // whatever is stamped later, at once
  engine::Engine::Frame(1.0 / 60);
  current = nullptr;
  engine::RunState::ResetRun();
  return 0;
}
