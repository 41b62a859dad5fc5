#pragma once
// Opens the head-up display at the end of the level scene's first frame (after that frame's
// updates), once per instance: a new instance comes with each load of the scene.
#include "engine/core/Component.h"

namespace Vimo {

class LevelInitController : public engine::Component {
  ENGINE_CLASS(LevelInitController, "Vimo.LevelInitController")
 public:
  bool _flag = false;  // the head-up display has been opened

  void LateUpdate() override;
  void Fields(engine::FieldVisitor& v) override;
};

namespace Controller {
using Vimo::LevelInitController;
}

}  // namespace Vimo
