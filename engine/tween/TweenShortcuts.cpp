/*
 * Turns a target, an end value and a duration into a tween that writes to a transform or sprite
 * renderer. Moves, turns and punches use Tween::Custom: one closure records the starting value and
 * the other computes each step from it, so the two share it through a shared_ptr. Scales, colours
 * and material values use Tween::To with a getter and a setter. A null target gives an empty
 * tween.
 */
#include "engine/tween/TweenShortcuts.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// The fraction isn't clamped, so an ease that overshoots carries on past the end: from 0 to 10, a
// t of 1.1 gives 11.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Vector3 Snap(Vector3 p, bool snapping) {
  return snapping ? Vector3{std::round(p.x), std::round(p.y), std::round(p.z)} : p;
}
// fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn: -340
// gives 20, and 725 gives 5.
float Wrap360(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  return r;
}

// The damped swing of a punch at linear time t: 0 at both ends, swinging `vibrato` times.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  int swings = std::max(1, vibrato);
  // Each swing is half a sine wave, alternately towards the punch and away from it, and 1 - t
  // shrinks them over time. With 10 swings, t = 0.05 gives 0.95 and t = 0.15 gives -0.85; an
  // elasticity of 0.5 makes the latter -0.425, and 0 removes the backward swings.
  float s = std::sin(t * static_cast<float>(swings) * Mathf::PI);
  if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
  return s * (1 - t);
}

// Shared by the world and local moves. `at` maps the recorded start and the eased fraction to a
// point; `local` must select the same space for reading the start and for writing, or the object
// would jump under a moved parent.
Tween MoveTween(Transform* t, bool local, std::function<Vector3(Vector3 from, float e)> at, bool snapping,
                float duration) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto from = std::make_shared<Vector3>();
  return Tween::Custom([ref, from, local] { *from = local ? ref->localPosition() : ref->position(); },
                       [ref, from, local, at, snapping](float e, float) {
                         // Rounding comes after the interpolation and never feeds back into *from,
                         // so rounding errors don't build up. From 0 to 3, half way is 1.5 and is
                         // written as 2. All three axes are rounded, z included.
                         Vector3 p = Snap(at(*from, e), snapping);
                         if (local) ref->setLocalPosition(p);
                         else ref->setPosition(p);
                       },
                       duration)
      .SetTarget(t);
}

// Settles both end angles when the start closure runs, as Fast and Add depend on the angle the
// object has then. The steps afterwards just interpolate between the two numbers.
Tween RotateTween(Transform* t, bool local, float end, float duration, RotateMode mode) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto range = std::make_shared<std::pair<float, float>>();
  return Tween::Custom(
             [ref, range, local, end, mode] {
               float from = local ? ref->localRotation() : ref->rotation();
               float to = end;
               switch (mode) {
                 case RotateMode::Fast: {
                   // The difference is brought into one turn, and anything over 180 goes the other
                   // way round. From 350 to 10 it is 20, so the target is 370; from 10 to 350 it
                   // is 340, then -20, so the target is -10. Exactly 180 stays a positive half
                   // turn.
                   float d = Wrap360(end - from);
                   if (d > 180) d -= 360;
                   to = from + d;
                   break;
                 }
                 case RotateMode::FastBeyond360:
                   to = end;
                   break;
                 case RotateMode::Add:
                   to = from + end;
                   break;
               }
               *range = {from, to};
             },
             [ref, range, local](float e, float) {
               float a = Lerp(range->first, range->second, e);
               if (local) ref->setLocalRotation(a);
               else ref->setRotation(a);
             },
             duration)
      .SetTarget(t);
}

}  // namespace

Tween DoMove(Transform* t, Vector3 to, float duration, bool snapping) {
  return MoveTween(
      t, false, [to](Vector3 f, float e) { return Lerp3(f, to, e); }, snapping, duration);
}

Tween DoLocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
  return MoveTween(
      t, true, [to](Vector3 f, float e) { return Lerp3(f, to, e); }, snapping, duration);
}

Tween DoMoveX(Transform* t, float x, float duration, bool snapping) {
  if (!t) return {};
  Ref<Transform> ref(t);
  // Only x moves: y and z are read each step, so other motion along them is kept.
  auto from = std::make_shared<float>();
  return Tween::Custom([ref, from] { *from = ref->position().x; },
                       [ref, from, x, snapping](float e, float) {
                         Vector3 p = ref->position();
                         p.x = Lerp(*from, x, e);
                         if (snapping) p.x = std::round(p.x);
                         ref->setPosition(p);
                       },
                       duration)
      .SetTarget(t);
}

// Mirrors DoMoveX for y. Each writes back the other's axis as it finds it, so the two can run
// together on one transform.
Tween DoMoveY(Transform* t, float y, float duration, bool snapping) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto from = std::make_shared<float>();
  return Tween::Custom([ref, from] { *from = ref->position().y; },
                       [ref, from, y, snapping](float e, float) {
                         Vector3 p = ref->position();
                         p.y = Lerp(*from, y, e);
                         if (snapping) p.y = std::round(p.y);
                         ref->setPosition(p);
                       },
                       duration)
      .SetTarget(t);
}

Tween DoRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
  return RotateTween(t, false, euler.z, duration, mode);
}

Tween DoLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
  return RotateTween(t, true, euler.z, duration, mode);
}

Tween DoScale(Transform* t, Vector3 to, float duration) {
  if (!t) return {};
  Ref<Transform> ref(t);
  return Tween::To([ref] { return ref->localScale(); }, [ref](Vector3 s) { ref->setLocalScale(s); }, to, duration)
      .SetTarget(t);
}

Tween DoScale(Transform* t, float to, float duration) { return DoScale(t, Vector3{to, to, to}, duration); }

Tween DoPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto origin = std::make_shared<Vector3>();
  return Tween::Custom([ref, origin] { *origin = ref->position(); },
                       [ref, origin, punch, vibrato, elasticity, snapping](float e, float) {
                         float w = PunchWave(e, vibrato, elasticity);
                         // The end is written as the recorded origin itself, and snapping is
                         // switched off for it, so an object that began at x = 0.3 returns to 0.3
                         // and not to 0.
                         Vector3 p = e >= 1 ? *origin : *origin + punch * w;
                         ref->setPosition(Snap(p, snapping && e < 1));
                       },
                       duration)
      .SetTarget(t)
      .SetEase(Ease::Linear);
}

// Works like DoPunchPosition, on the local scale and without snapping. PunchWave expects linear
// time and does its own damping, hence the linear ease; another ease would bunch the swings
// together.
Tween DoPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto origin = std::make_shared<Vector3>();
  return Tween::Custom([ref, origin] { *origin = ref->localScale(); },
                       [ref, origin, punch, vibrato, elasticity](float e, float) {
                         float w = PunchWave(e, vibrato, elasticity);
                         ref->setLocalScale(e >= 1 ? *origin : *origin + punch * w);
                       },
                       duration)
      .SetTarget(t)
      .SetEase(Ease::Linear);
}

Tween DoColor(SpriteRenderer* r, Color to, float duration) {
  if (!r) return {};
  Ref<SpriteRenderer> ref(r);
  return Tween::To([ref] { return ref->color; }, [ref](Color c) { ref->color = c; }, to, duration).SetTarget(r);
}

// Writes alpha alone, so tint changes made elsewhere meanwhile are kept. DoColor writes the whole
// colour, alpha included, so running both at once makes them compete for alpha.
Tween DoFade(SpriteRenderer* r, float alpha, float duration) {
  if (!r) return {};
  Ref<SpriteRenderer> ref(r);
  return Tween::To([ref] { return ref->color.a; }, [ref](float a) { ref->color.a = a; }, alpha, duration).SetTarget(r);
}

// The closures hold their own copy of the property name, since they outlive this call and the
// caller's string may not.
Tween DoFloat(SpriteRenderer* r, const std::string& property, float to, float duration) {
  if (!r) return {};
  Ref<SpriteRenderer> ref(r);
  return Tween::To([ref, property] { return ref->material.GetFloat(property); },
                   [ref, property](float v) { ref->material.SetFloat(property, v); }, to, duration)
      .SetTarget(r);
}

Tween DoColor(SpriteRenderer* r, const std::string& property, Color to, float duration) {
  if (!r) return {};
  Ref<SpriteRenderer> ref(r);
  return Tween::To([ref, property] { return ref->material.GetColor(property); },
                   [ref, property](Color c) { ref->material.SetColor(property, c); }, to, duration)
      .SetTarget(r);
}

}  // namespace engine
