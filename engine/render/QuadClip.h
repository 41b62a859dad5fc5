#pragma once
// Keeps SDL from working on what the output does not show. A quad far larger than the output
// (a background at a close zoom) would otherwise be scaled whole, every frame, before the
// output clips it: SDL's software renderer stretches the whole destination rectangle into a
// scratch surface first.
//
// ClipQuad clips `q` to the output rectangle (0, 0) .. (width, height):
//   - false: nothing of the quad can show; draw nothing;
//   - true: draw `q`. An unrotated quad (any flip) keeps only the whole source pixels that reach
//     the output, plus one more on each cut side so that linear filtering at the output's edge
//     still finds its neighbour; its destination shrinks with them, at the same scale and
//     offset, so every output pixel maps to the same source point as before, give or take the
//     rasteriser's rounding of the new rectangle to whole pixels (up to one output pixel). Along
//     an axis where the quad is shrunk (less than one output pixel a source pixel) it is not cut
//     (SDL's cost there is its small destination). A rotated quad is
//     drawn whole when any of it may show (its corners are tested against the output on both
//     pairs of axes, with a margin for the rasteriser's rounding).
// A quad with an empty source or destination is left alone (true): SDL decides what it draws.
#include "engine/render/Renderer.h"

namespace engine {

bool ClipQuad(DrawQuad& q, int width, int height);

}  // namespace engine
