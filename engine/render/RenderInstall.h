#pragma once
// Start-up of the drawing, camera and tween layer. (Its component classes register themselves
// from their own files, and the ".png" sprite loader from Sprite.cpp.)
//
// InstallRendering(): the drawing's install, once however often it is called:
//   Phase::Draw    RenderPipeline::Render with the window's renderer (nothing without a window)
// (The tweens and the cameras have their own: InstallTweens, InstallCameras.)
// The UI draws above the world with RenderPipeline::AddOverlay, and reads
// StageCameras::normalVisible() / topVisible() for its two layers.
namespace engine {

void InstallRendering();

}  // namespace engine
