// The wheel's way through the UI: the object under the pointer first, then its parents.
#include "engine/ui/UIRoot.h"

namespace engine::ui {

bool UIRoot::TakeWheel(Vector2 rootPoint, float notches) {
  GObjectPtr hit = HitTestRoot(rootPoint);  // keeps the chain alive while it scrolls
  for (GObject* o = hit.get(); o && !o->isRoot(); o = o->parent())
    if (!o->isDisposed() && o->OnWheel(notches)) return true;
  return false;
}

}  // namespace engine::ui
