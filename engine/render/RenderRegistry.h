#pragma once
// Start-up of the drawing, camera and tween layer.
//
// RegisterRenderClasses(): registers every component class of engine/render and engine/camera
// with the ClassRegistry ("SpriteRenderer", "LineRenderer", "TrailRenderer", "ParticleSystem",
// "Animator", "Camera", "StageCamera", "Volume", "VirtualCamera", "CameraConfiner",
// "TweenOnStart") and the
// ".png" sprite loader with Resources.
//
// InstallRendering(): adds the frame hooks, once however often it is called:
//   Phase::Tweens  Tweens::Update (game and real time)
//   Phase::Camera  VirtualCamera::UpdateCameras (follow, confine, drive the main camera)
//   Phase::Draw    RenderPipeline::Render with the window's renderer (nothing without a window)
// and resets the running tweens between tests (RunState).
// The UI draws above the world with RenderPipeline::AddOverlay, and reads
// StageCameras::normalVisible() / topVisible() for its two layers.
namespace engine {

void RegisterRenderClasses();
void InstallRendering();

}  // namespace engine
