#pragma once
// The orthographic camera that shows the world. It looks along +z from its transform's position
// (put it at z = -10); orthographicSize is half the visible height in world units, and the
// visible width follows the screen's aspect ratio.
//
// Screen points are pixels from the LOWER-left corner of the screen (y up); a screen point's z
// is the distance in front of the camera. WorldToScreenPoint and ScreenToWorldPoint are exact
// inverses of each other (up to float rounding).
#include "engine/core/Component.h"
#include "engine/render/Rect2D.h"

namespace engine {

class Camera : public Component {
  ENGINE_CLASS(Camera, "Camera")
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  // The camera that draws the world: the first enabled camera on an active object tagged
  // "MainCamera", else the first enabled one at all; stage cameras never count. Null when none.
  static Camera* main();

  // The screen the conversions refer to (the window's drawable size; the design size headless).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // The world rectangle the camera sees.
  Rect2D viewRect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Viewport points: 0..1 across the screen from the lower-left.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

  virtual bool isStageCamera() const { return false; }

  void Awake() override;
  void Fields(FieldVisitor& v) override;

 private:
  bool listed_ = false;
};

}  // namespace engine
