#pragma once
// Start-up of the drawing, camera and tween layer. (Its component classes register themselves
// from their own files, and the ".png" sprite loader from Sprite.cpp.)
//
// InstallRendering(): adds the frame hooks, once however often it is called:
//   Phase::Tweens  Tweens::Update (game and real time)
//   Phase::Camera  VirtualCamera::UpdateCameras (follow, confine, drive the main camera)
//   Phase::Draw    RenderPipeline::Render with the window's renderer (nothing without a window)
// and resets the running tweens between tests (RunState).
// The UI draws above the world with RenderPipeline::AddOverlay, and reads
// StageCameras::normalVisible() / topVisible() for its two layers.
namespace engine {

void InstallRendering();

}  // namespace engine
