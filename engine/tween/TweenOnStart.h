#pragma once
// A tween written in a scene or template: when the object starts, its transform or sprite is
// tweened as the fields say. For scenery that moves on its own (a drifting cloud, a bobbing
// sign) without a line of code.
//
// Prefab fields: "property" ("move" | "moveLocal" | "rotate" | "scale" | "color" | "fade" |
// "dissolve"), "to" ([x, y, z]; rotate uses z; fade and dissolve use x), "color" (for "color"),
// "duration", "delay", "ease" ("OutQuad" ...), "loops" (-1 for ever), "yoyo", "realTime".
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenOnStart final : public Component {
  ENGINE_CLASS(TweenOnStart, "TweenOnStart")
 public:
  std::string property = "move";
  Vector3 to;
  Color color = Color::white();
  float duration = 1;
  float delay = 0;
  std::string ease = "OutQuad";
  int loops = 1;
  bool yoyo = false;
  bool realTime = false;

  Tween tween() const { return tween_; }

  void Start() override;
  void OnDestroy() override { tween_.Kill(); }
  void Fields(FieldVisitor& v) override;

 private:
  Tween tween_;
};

}  // namespace engine
