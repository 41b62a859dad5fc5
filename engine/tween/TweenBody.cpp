#include "engine/tween/TweenBody.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A polyline from the start point through the given points, measured by length.
struct Path {
  std::vector<Vector2> points;  // the start first
  std::vector<float> lengths;   // cumulative length at each point

  void Build(Vector2 start, const std::vector<Vector2>& rest) {
    points.assign(1, start);
    points.insert(points.end(), rest.begin(), rest.end());
    lengths.assign(1, 0.0f);
    for (size_t i = 1; i < points.size(); ++i)
      lengths.push_back(lengths.back() + (points[i] - points[i - 1]).Magnitude());
  }

  // The point at fraction e of the length; eases that overshoot (Back, Elastic) carry on along
  // the first or last segment.
  Vector2 At(float e) const {
    if (points.size() == 1 || lengths.back() <= 0) return points.back();
    float d = e * lengths.back();
    size_t i = 1;
    while (i + 1 < points.size() && d > lengths[i]) ++i;
    float seg = lengths[i] - lengths[i - 1];
    if (seg <= 0) return points[i];
    float t = (d - lengths[i - 1]) / seg;
    return points[i - 1] + (points[i] - points[i - 1]) * t;
  }
};

// The axes a move drives; the others keep what the simulation gives them.
enum class Axes { Both, X, Y };

// `moved` on the driven axes, `kept` on the others.
Vector2 OnAxes(Vector2 moved, Vector2 kept, Axes axes) {
  switch (axes) {
    case Axes::X:
      return {moved.x, kept.y};
    case Axes::Y:
      return {kept.x, moved.y};
    default:
      return moved;
  }
}

// Gives the body the velocity that brings it to `goal` at the end of a step of dt seconds.
void DriveTo(Rigidbody2D& rb, Vector2 goal, float dt, Axes axes) {
  if (!rb.isActiveAndEnabled()) return;
  if (rb.bodyType() == RigidbodyType2D::Static) {
    rb.setPosition(OnAxes(goal, rb.position(), axes));
    return;
  }
  Vector2 v = (goal - rb.position()) / dt;
  if (rb.bodyType() == RigidbodyType2D::Dynamic) {
    // Box2D adds gravity and then damps within the step: ask for what comes out as v.
    v = v * (1 + dt * rb.drag()) - PhysicsWorld::Get().gravity() * (rb.gravityScale() * dt);
  }
  rb.setVelocity(OnAxes(v, rb.velocity(), axes));
}

Tween BodyTween(Rigidbody2D* rb, std::vector<Vector2> points, float duration, Axes axes = Axes::Both,
                bool snapping = false) {
  if (!rb) return {};
  Ref<Rigidbody2D> ref(rb);
  auto path = std::make_shared<Path>();
  Tween t = Tween::Custom(
                [ref, path, axes, points = std::move(points)]() mutable {
                  const Vector2 start = ref->position();
                  for (Vector2& p : points) p = OnAxes(p, start, axes);
                  path->Build(start, points);
                },
                [ref, path, axes, snapping](float e, float) {
                  Vector2 goal = path->At(e);
                  if (snapping) goal = {std::round(goal.x), std::round(goal.y)};
                  float dt = tween_detail::PhysicsStepTime();
                  if (dt > 0) {
                    DriveTo(*ref, goal, dt, axes);
                  } else {  // completed by Kill(true): a jump to the end
                    ref->setPosition(OnAxes(goal, ref->position(), axes));
                    ref->setVelocity(OnAxes({}, ref->velocity(), axes));
                  }
                },
                duration)
                .SetTarget(rb);
  tween_detail::RunOnPhysicsSteps(t, [ref, axes] {
    if (ref) ref->setVelocity(OnAxes({}, ref->velocity(), axes));
  });
  return t;
}

}  // namespace

Tween DoMove(Rigidbody2D* rb, Vector2 to, float duration, bool snapping) {
  return BodyTween(rb, {to}, duration, Axes::Both, snapping);
}

Tween DoPath(Rigidbody2D* rb, std::vector<Vector2> points, float duration) {
  return BodyTween(rb, std::move(points), duration);
}

Tween DoMoveX(Rigidbody2D* rb, float to, float duration) { return BodyTween(rb, {{to, 0}}, duration, Axes::X); }

Tween DoMoveY(Rigidbody2D* rb, float to, float duration) { return BodyTween(rb, {{0, to}}, duration, Axes::Y); }

}  // namespace engine
