// A shipped level's frames. "ui_still": level 1:4, ten seconds after it was loaded (its
// introduction over, its screens up), with no input but the pointer resting over the head-up
// display; the whole frame loop with the UI root stepping against the same frame with the UI
// phase switched off. Both sides run the one level, frame about frame, so each finds the scene
// as the other left it. Headless (nothing drawn), so the UI's step is set against the rest of
// the frame alone: prints "ratio ui_still: <frame with UI / frame without>".
#include <string>

#include "bench_level.h"
#include "bench_ratio.h"

using namespace engine;
using benchlevel::kFrame;

namespace {

constexpr int kSettleFrames = 600;  // the introduction's camera run and the screens' entrance
// A frame here takes a few microseconds: each timed slice is a run of frames, so that reading
// the thread's clock is a small part of it.
constexpr int kFramesPerSlice = 20;

// Level 1:4 loaded afresh and run until its screens have settled, the pointer resting over the
// head-up display's option button (at 48, 48 of the screens' design, from the top left); false
// when the level or its screens did not come up.
bool StartLevel() {
  if (!benchlevel::LoadLevel(1, 4)) return false;
  const Vector2 option = ui::UIRoot::Instance().RootToScreen({48, 48});
  Input::PointerMove(option.x, static_cast<float>(Application::screenHeight()) - option.y);
  for (int i = 0; i < kSettleFrames; ++i) Engine::Frame(kFrame);
  return benchlevel::ScreensUp();
}

benchratio::Sides UiStillSides() {
  const bool started = StartLevel();
  benchratio::Sides s;
  s.engine = [] {
    FramePhases::SetEnabled(Phase::UI, true);
    for (int i = 0; i < kFramesPerSlice; ++i) Engine::Frame(kFrame);
  };
  s.baseline = [] {
    FramePhases::SetEnabled(Phase::UI, false);
    for (int i = 0; i < kFramesPerSlice; ++i) Engine::Frame(kFrame);
    FramePhases::SetEnabled(Phase::UI, true);
  };
  s.check = [started](std::string& why) {
    if (!started) why = "level 1:4 or its screens did not come up";
    else if (!ui::UIRoot::Instance().PointerOverUI()) why = "the pointer was not over the level's screens";
    return why.empty();
  };
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  benchratio::Register({"ui_still", UiStillSides, 100, 9});
  return benchratio::Main(argc, argv);
}
