/*
 * Ends a behaviour in two steps: cutting it short makes its own part finish early, while the
 * closing step destroys the component objects and then runs the callback.
 */
#include "Scripts/Borrak/Entity/BorrakBehaviorEntity.h"

#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunction.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"

namespace Borrak::Entity {

using Enum::BehaviorType;

void BorrakBehaviorEntity::OnEnd() {
  if (Handle::BorrakSayFunction* f = sayFunction) f->DestroySelf();
  if (Handle::BorrakHandleFunction* f = handleFunction) f->DestroySelf();
  if (callback) callback();
}

void BorrakBehaviorEntity::ForceEndCurrentBehavior() {
  duration = 0;
  switch (type) {
    case BehaviorType::Handle:
      if (Handle::BorrakHandleFunction* f = handleFunction) f->HandleEnd();
      break;
    case BehaviorType::Talk:
      // Zero, unlike -1, counts as a time limit, so an activated player times out at its next
      // update.
      if (Handle::BorrakSayFunction* f = sayFunction) f->sayDuration = 0;
      break;
    case BehaviorType::Move:
      // Without an active tween only the duration is cleared and moveEnd stays as it was.
      if (currentMoveTweenerCore.IsActive()) {
        currentMoveTweenerCore.Kill(false);
        moveEnd = true;
        currentMoveTweenerCore = engine::Tween();
      }
      break;
    default:
      break;
  }
}

}  // namespace Borrak::Entity
