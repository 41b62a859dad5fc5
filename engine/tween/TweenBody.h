#pragma once
// Moves of a Rigidbody2D through the simulation (see "Body moves" in Tween.h): the body is given
// the velocity that takes it along the path step by step, so it collides on the way and a wall
// stops it short. Each sets the tween's target (the body), so the tween stops silently when the
// body is destroyed, and Tweens::Kill(body) stops it. When it ends the body's velocity is zero.
//
//   DoMove(rb, {-9.6f, -2.5f}, 1).OnComplete([] { ... });
//   DoPath(rb, {{0, 3}, {4, 3}, {4, 0}}, 2).SetEase(Ease::Linear);
//   DoMoveY(rb, 3, 0.5f);  // up to y 3; x left to the simulation
//
// A static body can't be moved by the simulation: it is placed at each step's point. A body that
// is out of the simulation (inactive object, disabled component) is not moved meanwhile; the
// tween's time still runs. A null body gives an empty tween.
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Rigidbody2D;

// In a straight line from where the body is when the tween starts to `to` (world units). With
// `snapping`, every point the body is aimed at on the way, the end included, is rounded to whole
// units (halves away from zero): the body goes there in whole-unit jumps.
Tween DoMove(Rigidbody2D* rb, Vector2 to, float duration, bool snapping = false);
// From where the body is through `points` in order, at an even pace along the whole length
// before easing. An empty list keeps the body where it is for the duration.
Tween DoPath(Rigidbody2D* rb, std::vector<Vector2> points, float duration);
// Along one axis only, to `to` on that axis: the other axis is left to the simulation (its
// speed untouched, gravity and contacts acting on it), and only the moved axis ends at rest.
Tween DoMoveX(Rigidbody2D* rb, float to, float duration);
Tween DoMoveY(Rigidbody2D* rb, float to, float duration);

}  // namespace engine
