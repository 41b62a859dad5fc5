/*
 * Lists the volumes as they awake and merges their profiles into one Effects value. Gather copies
 * each effect separately, so a result may take its vignette from one volume and its tint from
 * another. RenderPipeline::Render asks for it once per call and draws the world into an off-screen
 * target only if an effect is on.
 */
#include "engine/render/PostProcessing.h"

#include "engine/core/ClassRegistry.h"
#include "engine/render/LiveList.h"

ENGINE_REGISTER_CLASS(engine::Volume);

namespace engine {
namespace {
LiveList<Volume>& Volumes() {
  // Made on first use, so it exists by the time the first volume adds itself.
  static LiveList<Volume> l;
  return l;
}
}  // namespace

void Vignette::Fields(FieldVisitor& v) {
  v("active", active);
  v("intensity", intensity);
  v("color", color);
  v("smoothness", smoothness);
}

void ColorCurves::Fields(FieldVisitor& v) {
  v("active", active);
  v("tint", tint);
  v("lift", lift);
}

void ChromaticAberration::Fields(FieldVisitor& v) {
  v("active", active);
  v("intensity", intensity);
}

void VolumeProfile::Fields(FieldVisitor& v) {
  v("vignette", vignette);
  v("colorCurves", colorCurves);
  v("chromaticAberration", chromaticAberration);
}

void Volume::Awake() {
  // Keeps a repeated Awake from listing the volume twice.
  if (!listed_) {
    listed_ = true;
    Volumes().Add(this);
  }
}

void Volume::Fields(FieldVisitor& v) { v("profile", profile); }

Volume::Effects Volume::Gather() {
  Effects e;
  bool haveV = false, haveC = false, haveA = false;
  Volumes().Walk([](Volume*) { return true; },
                 [&](Volume* vol) {
                   if (!vol->isActiveAndEnabled()) return;
                   const VolumeProfile& p = vol->profile;
                   // An active override claims the effect even at intensity 0: vignette then stays
                   // false, and later volumes can't supply one.
                   if (!haveV && p.vignette.active) {
                     haveV = true;
                     e.vignetteIntensity = p.vignette.intensity;
                     e.vignetteSmoothness = p.vignette.smoothness;
                     e.vignetteColor = p.vignette.color;
                     e.vignette = p.vignette.intensity > 0.001f;
                   }
                   // There is no intensity threshold here: an active override turns the effect on
                   // whatever its tint and lift.
                   if (!haveC && p.colorCurves.active) {
                     haveC = true;
                     e.colorCurves = true;
                     e.tint = p.colorCurves.tint;
                     e.lift = p.colorCurves.lift;
                   }
                   if (!haveA && p.chromaticAberration.active) {
                     haveA = true;
                     e.aberrationIntensity = p.chromaticAberration.intensity;
                     e.aberration = p.chromaticAberration.intensity > 0.001f;
                   }
                 },
                 [](Volume*) {});
  return e;
}

}  // namespace engine
