#pragma once
// Ribbons for lines and trails: a strip through points, each with its own width and colour,
// joined with mitred corners so that bends show no gaps. Drawn with SDL_RenderGeometry.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace engine {

struct RibbonPoint {
  Vector2 position;  // world units
  float width;       // world units
  Color color;
};

void DrawRibbon(DrawContext& ctx, const std::vector<RibbonPoint>& points, bool loop = false);

}  // namespace engine
