#pragma once
// Position (with z), rotation about z in degrees, scale, and the parent/child hierarchy.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefetch.h"

namespace engine {

// What drives a transform from elsewhere (a physics body, see Rigidbody2D). After a step the
// body may hold a newer pose than a root transform without children (`simple`): the first time
// the transform's position or rotation is used after each step it asks the source (Pose) and
// takes a newer pose over, exactly as if it had been written then. So a step costs nothing for
// the transforms nobody reads. Writes to the transform set `written`, for the body to look; the
// source hears when `written` turns on and when `simple` changes. The transform keeps `simple`
// up to date: whether it is a root without children.
struct PoseSource {
  bool written = false;
  bool simple = false;
  uint64_t seen = 0;          // the generation of poses the transform last asked about
  const void* hot = nullptr;  // the memory Pose reads (the body), for passes that fetch it ahead
  // Bumped whenever bodies may have new poses (after every physics step).
  static inline uint64_t generation = 0;
  virtual ~PoseSource() = default;
  // A pose newer than the one last taken (world position and rotation in degrees); false when
  // there is none. Called only while `simple`.
  virtual bool Pose(float& x, float& y, float& degrees) = 0;
  // `written` has just turned on.
  virtual void Written() {}
  // `simple` has just changed.
  virtual void SimpleChanged() {}
};

// Aligned to a cache line: a root's position, rotation, scale and pose source then share one.
class alignas(64) Transform final : public Component {
  ENGINE_CLASS(Transform, "Transform")
 public:
  // Local values, relative to the parent.
  Vector3 localPosition() const {
    Fresh();
    return localPosition_;
  }
  void setLocalPosition(Vector3 p);
  float localRotation() const {  // degrees about z
    Fresh();
    return localRotation_;
  }
  void setLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return {0, 0, localRotation()}; }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(e.z); }

  // World values.
  Vector3 position() const {
    if (!parent_) return localPosition();
    return WorldPosition();
  }
  void setPosition(Vector3 p);
  float rotation() const {  // degrees about z, in [0, 360)
    if (!parent_) {
      float r = localRotation();
      if (r >= 0.0f && r < 360.0f) return r;  // what the normalising below leaves as it is
    }
    return WorldRotation();
  }
  void setRotation(float degrees);
  Vector3 eulerAngles() const { return {0, 0, rotation()}; }
  void setEulerAngles(Vector3 e) { setRotation(e.z); }
  Vector3 lossyScale() const { return parent_ ? WorldScale() : localScale_; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector2 right() const;
  Vector2 up() const;
  void Translate(Vector3 delta) { setPosition(position() + delta); }
  void Rotate(float degrees) { setLocalRotation(localRotation() + degrees); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale when `worldPositionStays`.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  // "a/b/c": by name through the children, inactive ones included. "" gives this transform.
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  // A physics body's pose after a step, for a root transform without children: exactly what
  // setPosition({x, y, z}) (z kept) then setRotation(degrees) do, in one go. False, and nothing
  // changed, for any other transform.
  bool SetRootPose(float x, float y, float degrees);

  // Set by every write to this transform or an ancestor; whoever syncs from it clears it.
  bool hasChanged = true;
  // Bumped on every write to this transform or an ancestor (physics compares it); a pose taken
  // over from its own body does not count.
  uint64_t changeCount() const { return changeCount_; }

  // The body that drives this transform (nullptr: none). A newer pose of the one before is taken
  // over first. The source must outlive its use here or be detached.
  void SetPoseSource(PoseSource* source);
  PoseSource* poseSource() const { return poseSource_; }
  // Takes over the source's newer pose now, if it has one (before its body stops moving, say).
  void TakeNewPose() const { Fresh(); }
  // Starts loading what position(), rotation() and lossyScale() of a root read (a pass over many
  // transforms calls it some items ahead).
  void Prefetch() const {
    PrefetchSpan(&localPosition_,
                 reinterpret_cast<const char*>(&poseSource_ + 1) - reinterpret_cast<const char*>(&localPosition_));
  }

  void Fields(FieldVisitor& v) override;

 private:
  friend class GameObject;
  friend class World;
  friend struct PrefabAccess;
  void MarkChanged();
  void DetachFromParent();
  // The general cases of position(), rotation() and lossyScale() (under a parent, or a rotation
  // to bring into [0, 360)).
  Vector3 WorldPosition() const;
  float WorldRotation() const;
  Vector3 WorldScale() const;
  // Takes over a newer pose from the body (every use of the position or rotation comes here first).
  void Fresh() const {
    if (poseSource_ && poseSource_->simple && poseSource_->seen != PoseSource::generation)
      const_cast<Transform*>(this)->TakePose();
  }
  void TakePose();
  void RefreshSimple();
  void NoteWritten() {
    if (poseSource_ && !poseSource_->written) {
      poseSource_->written = true;
      poseSource_->Written();
    }
  }

  Vector3 localPosition_{0, 0, 0};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  PoseSource* poseSource_ = nullptr;  // read with the pose: kept beside it
  std::vector<Transform*> children_;
  uint64_t changeCount_ = 0;
};

}  // namespace engine
