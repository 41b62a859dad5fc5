#pragma once
// Drawing helpers of the UI toolkit over SDL's renderer (internal to engine/ui).
// Textures (pictures and laid-out texts) are cached per renderer; ReleaseAll frees them.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/ui/GObject.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  int grayDepth = 0;            // > 0: inside a grayed object
  std::vector<SDL_Rect> clips;  // clip stack, screen pixels
  int width = 0, height = 0;    // the output's size; 0: unknown (pictures are then drawn whole)
  long long frame = 0;
};

namespace render {

// The rectangle (x, y, w, h) in local coordinates under m, drawn with the picture.
void DrawPicture(DrawContext& ctx, const Picture& pic, const Affine& m, float x, float y, float w, float h, Color tint,
                 float alpha, FlipType flip = FlipType::None);
void DrawShape(DrawContext& ctx, GGraph::Shape shape, const Affine& m, float w, float h, float radius, Color fill,
               Color line, float lineSize, float alpha);
void DrawText(DrawContext& ctx, const std::string& text, const TextFormat& fmt, const Affine& m, float w, float h,
              float alpha);
void PushClip(DrawContext& ctx, const Affine& m, float w, float h);
void PopClip(DrawContext& ctx);
// Drops text textures that have not been drawn for a while.
void EndFrame(DrawContext& ctx);
void ReleaseAll();
// Whether the text font could be opened (opens it on first use; logs once when it cannot).
bool FontAvailable();

// Line breaking (exposed for tests of the layout): splits at line breaks and, when maxWidth > 0,
// wherever the measured width would pass maxWidth, between words or CJK characters.
std::vector<std::string> BreakLines(const std::string& text, int maxWidth, int (*measure)(const std::string&, void*),
                                    void* user);

}  // namespace render
}  // namespace engine::ui
