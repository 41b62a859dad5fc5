#pragma once
// Start-up of the drawing, camera and tween layer.
//
// RegisterRenderClasses(): registers every component class of engine/render and engine/camera
// with the ClassRegistry ("SpriteRenderer", "LineRenderer", "TrailRenderer", "ParticleSystem",
// "Animator", "Camera", "StageCamera", "Volume", "VirtualCamera", "CameraConfiner",
// "TweenOnStart") and the
// ".png" sprite loader with Resources.
//
// InstallRendering(): the drawing's install, once however often it is called:
//   Phase::Draw    RenderPipeline::Render with the window's renderer (nothing without a window)
// (The tweens and the cameras have their own: InstallTweens, InstallCameras.)
// The UI draws above the world with RenderPipeline::AddOverlay, and reads
// StageCameras::normalVisible() / topVisible() for its two layers.
namespace engine {

void RegisterRenderClasses();
void InstallRendering();

}  // namespace engine
