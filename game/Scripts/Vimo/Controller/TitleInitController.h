#pragma once
// Opens the title screen at the end of the title scene's first frame (after that frame's
// updates), once per instance: a new instance comes with each load of the scene.
#include "engine/core/Component.h"

namespace Vimo {

class TitleInitController : public engine::Component {
  ENGINE_CLASS(TitleInitController, "Vimo.TitleInitController")
 public:
  bool _flag = false;  // the title screen has been opened

  void LateUpdate() override;
  void Fields(engine::FieldVisitor& v) override;
};

namespace Controller {
using Vimo::TitleInitController;
}

}  // namespace Vimo
