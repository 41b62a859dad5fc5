#pragma once
// The start-up component of a scene: fixes the frame rate, keeps the display awake and, once per
// run, loads the saved progress and the registry of object templates. It carries the `paused`
// flag that the menu sets and the in-level input and the camera obey.
#include "engine/core/Component.h"

namespace Game {

class GameManager : public engine::Component {
  ENGINE_CLASS(GameManager, "Game.GameManager")
 public:
  // The instance created last (no check for an earlier one).
  static inline engine::Ref<GameManager> Instance;
  bool paused = false;

  void Awake() override;
  void Start() override;
};

}  // namespace Game
