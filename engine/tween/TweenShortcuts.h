#pragma once
// Ready-made tweens of transforms and sprite renderers. Each sets the tween's target (the
// transform or the renderer), so it stops silently when that object is destroyed, and
// Tweens::Kill(target) stops it. Positions are world positions unless the name says local.
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class SpriteRenderer;

enum class RotateMode {
  Fast,           // the shortest way to the end angle taken modulo 360 (never more than half a turn)
  FastBeyond360,  // from the present angle to the end angle as given: 720 is two whole turns
  Add,            // the end angle is added to the present one
};

// snapping: positions are rounded to whole units.
Tween DoMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween DoMoveX(Transform* t, float x, float duration, bool snapping = false);
Tween DoMoveY(Transform* t, float y, float duration, bool snapping = false);
Tween DoLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
// Rotation about z, in degrees (the z of `euler`).
Tween DoRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Local scale.
Tween DoScale(Transform* t, Vector3 to, float duration);
Tween DoScale(Transform* t, float to, float duration);
// A damped shake about the start: the position swings towards start + punch and back, `vibrato`
// swings over the duration, the swings away from the punch scaled by `elasticity` (0..1), and it
// ends exactly where it began. Linear unless SetEase changes it.
Tween DoPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DoPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// The renderer's colour (tint and alpha), or its alpha alone.
Tween DoColor(SpriteRenderer* r, Color to, float duration);
Tween DoFade(SpriteRenderer* r, float alpha, float duration);
// The renderer's material values ("_DissolveValue", "_AddColor", ...).
Tween DoFloat(SpriteRenderer* r, const std::string& property, float to, float duration);
Tween DoColor(SpriteRenderer* r, const std::string& property, Color to, float duration);

}  // namespace engine
