#pragma once
#include "engine/app/Application.h"

namespace Game {

// The platform code the camera reads: 1 on Android (pinch zoom, touch drag speed), 0 elsewhere
// (mouse wheel, mouse drag speed). Worked out once, on first use.
class GameConstant {
 public:
  static int platform() {
    static const int value = engine::Application::platform() == engine::PlatformKind::Android ? 1 : 0;
    return value;
  }
};

}  // namespace Game
