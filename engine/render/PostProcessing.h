#pragma once
// The post-processing volume: screen effects drawn over the world (not over the UI).
//
//   auto* v = volume->profile.TryGet<Vignette>();
//   v->active = true;  v->intensity = a + (b - a) * t;   // t need not be in 0..1
//
// Intensities are plain floats; values outside 0..1 are clamped only when drawn.
// When several volumes are enabled, each effect is taken from the first volume (in creation
// order) whose override of that effect is active.
#include "engine/core/Component.h"

namespace engine {

// Darkens the screen towards its edges. intensity 0 shows nothing, 1 a strong dark frame.
struct Vignette {
  bool active = true;
  float intensity = 0;
  Color color{0, 0, 0, 1};
  float smoothness = 0.4f;  // 0 hard edge .. 1 soft
  void Fields(FieldVisitor& v);
};

// Colour grading: multiplies the world by `tint`, then adds `lift`. Off by default.
struct ColorCurves {
  bool active = false;
  Color tint{1.0f, 0.86f, 0.55f, 1};
  Color lift{0.06f, 0.03f, 0.0f, 1};
  void Fields(FieldVisitor& v);
};
using ColorAdjustments = ColorCurves;

// Splits the red, green and blue of the picture apart towards the edges. intensity 0 shows
// nothing; 1 separates the channels by about 1.5 % of the screen at the edges.
struct ChromaticAberration {
  bool active = true;
  float intensity = 0;
  void Fields(FieldVisitor& v);
};

struct VolumeProfile {
  Vignette vignette;
  ColorCurves colorCurves;
  ChromaticAberration chromaticAberration;

  // The override of that type (every profile holds all three), or null for another type.
  template <class T>
  T* TryGet() {
    if constexpr (std::is_same_v<T, Vignette>) return &vignette;
    else if constexpr (std::is_same_v<T, ColorCurves>) return &colorCurves;
    else if constexpr (std::is_same_v<T, ChromaticAberration>) return &chromaticAberration;
    else return nullptr;
  }
  template <class T>
  bool TryGet(T*& out) {
    out = TryGet<T>();
    return out != nullptr;
  }
  void Fields(FieldVisitor& v);
};

class Volume final : public Component {
  ENGINE_CLASS(Volume, "Volume")
 public:
  VolumeProfile
      profile;  // prefab field "profile": {"vignette": {...}, "colorCurves": {...}, "chromaticAberration": {...}}

  void Awake() override;
  void Fields(FieldVisitor& v) override;

  // The effects in force this frame, gathered over the enabled volumes.
  struct Effects {
    bool vignette = false;
    float vignetteIntensity = 0, vignetteSmoothness = 0.4f;
    Color vignetteColor{0, 0, 0, 1};
    bool colorCurves = false;
    Color tint{1, 1, 1, 1}, lift{0, 0, 0, 1};
    bool aberration = false;
    float aberrationIntensity = 0;
    bool any() const { return vignette || colorCurves || aberration; }
  };
  static Effects Gather();

 private:
  bool listed_ = false;
};

}  // namespace engine
