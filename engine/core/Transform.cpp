/*
 * Stores local poses in a parent/child tree and works out world values by walking up the parents
 * on request. Ordinary writes end in MarkChanged, which carries the change down the subtree and
 * tells the pose source. A root without children may lag behind its body, so code that touches its
 * position or rotation must call Fresh first. When a parent or child link changes, RefreshSimple
 * has to run on both ends, because it decides whether that lazy path applies.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <sstream>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
Vector2 RotateVec(Vector2 v, float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// fmod keeps the sign, so -90 stays -90 and becomes 270 here. A tiny negative such as -1e-6 rounds
// to exactly 360 when 360 is added; the last test folds that to 0 and keeps the range half open.
float Normalize360(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0;
  return r;
}
}  // namespace

// Descendants are marked too, since their world pose moves with this one; a write therefore costs
// time in proportion to the subtree.
void Transform::MarkChanged() {
  ++changeCount_;
  hasChanged = true;
  NoteWritten();
  for (Transform* c : children_) c->MarkChanged();
}

void Transform::TakePose() {
  // Noted before asking, so the source is asked once per generation even when it has nothing
  // newer. changeCount_ and `written` stay untouched: the pose came from the body itself and must
  // not look like an outside write.
  poseSource_->seen = PoseSource::generation;
  float x, y, degrees;
  if (!poseSource_->Pose(x, y, degrees)) return;
  // What setPosition({x, y, z}) and setRotation(degrees) do to a root, z kept.
  localPosition_.x = x;
  localPosition_.y = y;
  localRotation_ = degrees;
  hasChanged = true;
}

void Transform::SetPoseSource(PoseSource* source) {
  Fresh();
  if (poseSource_ && poseSource_->simple) {
    poseSource_->simple = false;
    poseSource_->SimpleChanged();
  }
  poseSource_ = source;
  if (source) {
    source->written = false;
    source->seen = PoseSource::generation;  // what it holds now is the transform's own pose
  }
  RefreshSimple();
}

void Transform::RefreshSimple() {
  if (!poseSource_) return;
  const bool simple = !parent_ && children_.empty();
  // SimpleChanged must fire on real flips only, so calling this after any link change is harmless.
  if (simple == poseSource_->simple) return;
  // Becoming simple, it is up to date: its body wrote every pose into it until now.
  if (simple) poseSource_->seen = PoseSource::generation;
  poseSource_->simple = simple;
  poseSource_->SimpleChanged();
}

bool Transform::SetRootPose(float x, float y, float degrees) {
  if (parent_ || !children_.empty()) return false;
  Fresh();  // another body's newer pose: this write comes after it
  NoteWritten();
  localPosition_.x = x;
  localPosition_.y = y;
  localRotation_ = degrees;
  changeCount_ += 2;  // the two writes it stands for
  hasChanged = true;
  return true;
}

void Transform::setLocalPosition(Vector3 p) {
  Fresh();  // the rotation pending with it
  localPosition_ = p;
  MarkChanged();
}
void Transform::setLocalRotation(float degrees) {
  Fresh();  // the position pending with it
  localRotation_ = degrees;
  MarkChanged();
}
void Transform::setLocalScale(Vector3 s) {
  localScale_ = s;
  MarkChanged();
}

Vector3 Transform::WorldScale() const {
  if (!parent_) return localScale_;
  Vector3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// Adds the raw local angles up the chain and normalises once at the end: 300 under a parent at 100
// sums to 400 and gives 40.
float Transform::WorldRotation() const {
  float r = localRotation();
  for (Transform* p = parent_; p; p = p->parent_) r += p->localRotation();
  return Normalize360(r);
}

// Scale, then rotate, then move. With scale 2, rotation 90 and position (5, 5), local (1, 0)
// becomes (2, 0), then (0, 2), then (5, 7).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 s = lossyScale();
  Vector2 v = RotateVec({local.x * s.x, local.y * s.y}, rotation());
  Vector3 pos = position();
  return {pos.x + v.x, pos.y + v.y, pos.z + local.z * s.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 s = lossyScale();
  Vector3 pos = position();
  Vector2 v = RotateVec({world.x - pos.x, world.y - pos.y}, -rotation());
  // An axis scaled to nearly zero can't be undone; it yields 0 rather than an infinity.
  auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(world.z - pos.z, s.z)};
}

Vector3 Transform::WorldPosition() const {
  return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(Vector3 p) { setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

// A world angle of 30 under a parent at 90 is stored as -60; local angles are not normalised, only
// rotation() is.
void Transform::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

Vector2 Transform::right() const { return RotateVec({1, 0}, rotation()); }
Vector2 Transform::up() const { return RotateVec({0, 1}, rotation()); }

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_->RefreshSimple();
  parent_ = nullptr;
  RefreshSimple();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject* go = gameObject();
  if (parent) {
    // A loop in the links would make the walks up to the root run forever.
    if (parent == this || parent->IsChildOf(this)) {
      Log::Error("Transform.SetParent: " + go->name + " can't become a child of its own descendant");
      return;
    }
    if (parent->gameObject()->isTemplate() != go->isTemplate()) {
      Log::Error("Transform.SetParent: " + go->name + " can't be parented between a template and the world");
      return;
    }
  }
  // World values have to be read while the old parent is still linked; afterwards they would be
  // computed through the new one.
  Vector3 worldPos = position();
  float worldRot = rotation();
  Vector3 worldScale = lossyScale();
  if (parent) parent->Fresh();  // a transform with children takes its body's poses at once
  DetachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    parent->RefreshSimple();
  }
  RefreshSimple();
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent ? worldRot - parent->rotation() : worldRot;
    if (parent) {
      Vector3 ps = parent->lossyScale();
      // Unlike in InverseTransformPoint, a nearly zero parent scale keeps the world value, so the
      // object doesn't collapse to scale 0.
      auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
  }
  MarkChanged();
  if (!go->isTemplate() && go->inWorld_) {
    bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    std::vector<GameObject*> changed;
    go->RefreshActiveInHierarchy(parentActive, changed);
    if (!changed.empty()) {
      if (go->activeInHierarchy()) World::Get().ActivateSubtree(changed);
      else World::Get().DeactivateSubtree(changed);
    }
  }
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
  return children_[i];
}

// Empty parts are skipped, so "a//b" equals "a/b". The first child with a matching name wins and
// there is no backtracking into a sibling of the same name.
Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      const Transform* next = nullptr;
      for (Transform* c : cur->children_) {
        if (c->gameObject()->name == part) {
          next = c;
          break;
        }
      }
      if (!next) return nullptr;
      cur = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::Fields(FieldVisitor& v) {
  Fresh();
  v("position", localPosition_);
  v("rotation", localRotation_);
  v("scale", localScale_);
  // Colliders take their size from the scale: beyond this no physics step survives it.
  constexpr float kMaxScale = 10000;
  // The isfinite test is needed for NaN, which would pass the size comparison.
  auto bad = [&](float s) { return !std::isfinite(s) || std::fabs(s) > kMaxScale; };
  if (bad(localScale_.x) || bad(localScale_.y) || bad(localScale_.z)) {
    std::ostringstream text;
    text << "each part must be within -" << kMaxScale << " and " << kMaxScale << ", not [" << localScale_.x << ", "
         << localScale_.y << ", " << localScale_.z << "]";
    v.Refuse("scale", text.str());
  }
  MarkChanged();
}

}  // namespace engine
