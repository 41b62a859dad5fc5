#pragma once
// What a renderer needs to draw itself: the SDL renderer, the output size and the main camera's
// mapping from world units (y up) to output pixels (origin top-left, y down, as SDL draws).
#include "engine/core/Math.h"
#include "engine/render/Rect2D.h"

struct SDL_Renderer;

namespace engine {

struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;  // output pixels
  Vector2 cameraPosition;     // world point at the centre of the output
  float pixelsPerUnit = 1;    // height / (2 x orthographic size)
  Rect2D view;                // the world rectangle that is visible

  Vector2 ToPixel(float x, float y) const {
    return {(x - cameraPosition.x) * pixelsPerUnit + width * 0.5f,
            height * 0.5f - (y - cameraPosition.y) * pixelsPerUnit};
  }
  Vector2 ToPixel(Vector2 p) const { return ToPixel(p.x, p.y); }
};

}  // namespace engine
