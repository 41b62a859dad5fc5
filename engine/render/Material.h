#pragma once
// The per-renderer material values of a sprite renderer: named floats and colours that the
// sprite drawing reads. Two are built in:
//   "_DissolveValue"  0 shown .. 1 gone: pixels vanish where a fixed noise is below the value,
//                     with a bright rim along the edge (not a plain fade);
//   "_AddColor"       an additive tint; (0, 0, 0, 1) is no tint. Stored as given (a channel may
//                     be 255); clamped to 0..1 only when drawn.
// Other names are kept and read back but not drawn.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material {
 public:
  static constexpr std::string_view kDissolveValue = "_DissolveValue";
  static constexpr std::string_view kAddColor = "_AddColor";

  void SetFloat(std::string_view name, float value);
  // 0 for a name never set.
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  // (0, 0, 0, 1) for "_AddColor" until set; (0, 0, 0, 0) for another name never set.
  Color GetColor(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  // The built-in values, read by the drawing every frame.
  float dissolveValue() const { return dissolve_; }
  Color addColor() const { return addColor_; }

 private:
  float dissolve_ = 0;
  Color addColor_{0, 0, 0, 1};
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace engine
