/*
 * Builds one tween from values that a scene or template fills in, then gives it its ease, delay,
 * clock and loops. Fields binds the values to their keys, Start picks the tween by property and
 * keeps the handle, and OnDestroy kills it. The values are read in Start, so changing them later
 * doesn't alter a tween already made.
 */
#include "engine/tween/TweenOnStart.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(engine::TweenOnStart);

namespace engine {

void TweenOnStart::Fields(FieldVisitor& v) {
  v("property", property);
  v("to", to);
  v("color", color);
  v("duration", duration);
  v("delay", delay);
  v("ease", ease);
  v("loops", loops);
  v("yoyo", yoyo);
  v("realTime", realTime);
}

void TweenOnStart::Start() {
  Transform* t = transform();
  auto* sr = GetComponent<SpriteRenderer>();
  auto where = [&] { return "TweenOnStart on " + gameObject()->Path() + ": "; };
  if (property == "move") tween_ = DoMove(t, to, duration);
  else if (property == "moveLocal") tween_ = DoLocalMove(t, to, duration);
  else if (property == "rotate") tween_ = DoRotate(t, to, duration, RotateMode::FastBeyond360);
  else if (property == "scale") tween_ = DoScale(t, to, duration);
  else if (property == "color" || property == "fade" || property == "dissolve") {
    if (!sr) {
      Log::Error(where() + "'" + property + "' needs a SpriteRenderer on the same object");
      return;
    }
    if (property == "color") tween_ = DoColor(sr, color, duration);
    else if (property == "fade") tween_ = DoFade(sr, to.x, duration);
    else tween_ = DoFloat(sr, "_DissolveValue", to.x, duration);
  } else {
    Log::Error(where() + "unknown property '" + property + "'");
    return;
  }
  // An unknown ease is logged but doesn't stop the tween, which runs with kDefaultEase. An unknown
  // property or a missing sprite has already returned, leaving tween_ empty.
  auto e = ParseEase(ease);
  if (!e) Log::Error(where() + "unknown ease '" + ease + "'");
  tween_.SetEase(e.value_or(kDefaultEase))
      .SetDelay(delay)
      .SetUpdate(realTime)
      .SetLoops(loops, yoyo ? LoopType::Yoyo : LoopType::Restart);
}

}  // namespace engine
