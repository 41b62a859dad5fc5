/*
 * Draws three lines while the slingshot is held with a bird on it, and hides them otherwise.
 * Update decides this anew each frame from the level manager's state, so nothing has to tell the
 * controller when a pull begins or ends. Renderers that are not set are skipped.
 */
#include "Scripts/Slingshot/Controller/SlingshotLineController.h"

#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

ENGINE_REGISTER_CLASS(Slingshot::Controller::SlingshotLineController);

namespace Slingshot::Controller {
namespace {

void SetLine(engine::LineRenderer* line, engine::Vector3 from, engine::Vector3 to) {
  if (!line) return;
  // Needed on each draw, because ClearLine disables the renderer.
  line->setEnabled(true);
  line->setPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, to);
}

// An unset anchor counts as the world origin.
engine::Vector3 At(const engine::Ref<engine::Transform>& t) { return t ? t->position() : engine::Vector3(0, 0, 0); }

}  // namespace

void SlingshotLineController::Start() {
  // Activates the objects only; whether a line shows depends on the renderer's enabled flag, which
  // Update sets through DrawLine or ClearLine.
  for (engine::LineRenderer* line : {leftLine.get(), rightLine.get(), aimLine.get()})
    if (line) line->gameObject()->SetActive(true);
}

void SlingshotLineController::Update() {
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  if (level && level->holdSlingshot && level->currentBirdObj) DrawLine();
  else ClearLine();
}

void SlingshotLineController::DrawLine() {
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  engine::GameObject* bird = level ? level->currentBirdObj.get() : nullptr;
  if (!bird) {
    ClearLine();
    return;
  }
  const engine::Vector3 p = bird->transform()->position();
  // With the centre at (0, 0) and the bird at (-2, -1), the aim line below ends at (3, 1.5).
  const engine::Vector3 c = At(centerPosition);
  // The bird's depth is dropped, so both bands end in the z = 0 plane.
  const engine::Vector3 end(p.x, p.y, 0);
  SetLine(leftLine.get(), At(leftPosition), end);
  SetLine(rightLine.get(), At(rightPosition), end);
  // Through the centre, away from the bird, one and a half times as long as the pull.
  SetLine(aimLine.get(), c, engine::Vector3(c.x + kAimFactor * (c.x - p.x), c.y + kAimFactor * (c.y - p.y), 0));
}

void SlingshotLineController::ClearLine() {
  for (engine::LineRenderer* line : {leftLine.get(), rightLine.get(), aimLine.get()})
    if (line) line->setEnabled(false);
}

void SlingshotLineController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("leftLine", leftLine);
  v("rightLine", rightLine);
  v("leftPosition", leftPosition);
  v("rightPosition", rightPosition);
  v("aimLine", aimLine);
  v("centerPosition", centerPosition);
}

}  // namespace Slingshot::Controller
