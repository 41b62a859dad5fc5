#pragma once
// One frame of drawing, in this order:
//   1. the world as the main camera sees it (background colour, then every renderer, sorted);
//      without a main camera nothing is cleared or drawn here;
//   2. the screen effects of the post-processing volume (colour curves, chromatic aberration,
//      vignette), when any is on: the world is then drawn into a render target first;
//   3. the overlays, lowest order first: the UI registers one here and is drawn above the world,
//      untouched by the screen effects.
// InstallRendering runs it in the Draw phase with the window's renderer; tests and benchmarks
// may call Render with a renderer of their own (a software renderer on a surface works).
#include <cstddef>
#include <functional>

struct SDL_Renderer;

namespace engine {

class Camera;
class Renderer;

class RenderPipeline {
 public:
  // Draws a frame into `r` (its current output size). Leaves the default target selected.
  static void Render(SDL_Renderer* r);

  using Overlay = std::function<void(SDL_Renderer* r, int width, int height)>;
  // Adds a step drawn after the world and its effects; returns its id.
  static int AddOverlay(Overlay fn, int order = 0);
  static void RemoveOverlay(int id);

  // Frees the render targets and screen-effect textures made for `r` (call before destroying it).
  static void ReleaseResources(SDL_Renderer* r);

  // What the last Render drew: renderers drawn, renderers culled, whether effects were applied.
  struct Stats {
    int drawn = 0;
    int culled = 0;
    bool postProcessed = false;
  };
  static const Stats& lastStats();

  // Used by Renderer::OnEnable and the renderer's destructor (a renderer is tracked once, and
  // forgotten when freed; a disabled or inactive one drops out at the next draw).
  static void Track(Renderer* r);
  static void Forget(Renderer* r);
  // Closes the gaps the freed renderers left. Drawing does it too, but a headless run never
  // draws: the frame's destruction step calls this, so the list doesn't grow with every level
  // loaded. Cheap when nothing was freed.
  static void PruneDestroyed();
  // How many renderers the list holds now.
  static size_t trackedCount();

 private:
  static void DrawWorld(SDL_Renderer* r, int w, int h, Camera* cam);
};

}  // namespace engine
