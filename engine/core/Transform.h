#pragma once
// Position (with z), rotation about z in degrees, scale, and the parent/child hierarchy.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform final : public Component {
  ENGINE_CLASS(Transform, "Transform")
 public:
  // Local values, relative to the parent.
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }  // degrees about z
  void setLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return {0, 0, localRotation_}; }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(e.z); }

  // World values.
  Vector3 position() const;
  void setPosition(Vector3 p);
  float rotation() const;  // degrees about z
  void setRotation(float degrees);
  Vector3 eulerAngles() const { return {0, 0, rotation()}; }
  void setEulerAngles(Vector3 e) { setRotation(e.z); }
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector2 right() const;
  Vector2 up() const;
  void Translate(Vector3 delta) { setPosition(position() + delta); }
  void Rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale when `worldPositionStays`.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  // "a/b/c": by name through the children, inactive ones included. "" gives this transform.
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  // Set by every write to this transform or an ancestor; whoever syncs from it clears it.
  bool hasChanged = true;
  // Bumped on every write to this transform or an ancestor (physics compares it).
  uint64_t changeCount() const { return changeCount_; }

  void Fields(FieldVisitor& v) override;

 private:
  friend class GameObject;
  friend class World;
  friend struct PrefabAccess;
  void MarkChanged();
  void DetachFromParent();

  Vector3 localPosition_{0, 0, 0};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changeCount_ = 0;
};

}  // namespace engine
