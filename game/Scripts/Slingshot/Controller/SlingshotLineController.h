#pragma once
// The slingshot's two rubber bands and the aiming line, drawn while the player holds it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
class LineRenderer;
}

namespace Slingshot::Controller {

class SlingshotLineController : public engine::Component {
  ENGINE_CLASS(SlingshotLineController, "Slingshot.Controller.SlingshotLineController")
 public:
  static constexpr float kAimFactor = 1.5f;

  engine::Ref<engine::LineRenderer> leftLine;
  engine::Ref<engine::LineRenderer> rightLine;
  engine::Ref<engine::Transform> leftPosition;
  engine::Ref<engine::Transform> rightPosition;
  engine::Ref<engine::LineRenderer> aimLine;
  engine::Ref<engine::Transform> centerPosition;

  void DrawLine();
  void ClearLine();

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Slingshot::Controller
