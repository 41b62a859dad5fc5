/*
 * Turns pictures, shapes and texts into SDL calls, mapping local coordinates to output pixels
 * through the caller's Affine. Textures and fonts are made on first use and kept in one shared
 * State, so a repeated draw is mostly a lookup and a copy. Clip rectangles nest on the context's
 * stack, so each PushClip needs its PopClip. EndFrame has to run once per frame because cached
 * texts age by its counter. ReleaseAll has to run while the renderers still exist, since the
 * textures belong to them.
 */
#include "engine/ui/Render.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/render/QuadClip.h"

#ifndef BORRAK_DEFAULT_FONT
#define BORRAK_DEFAULT_FONT ""
#endif

namespace engine::ui::render {
namespace {

// A rendered text block. The size includes the stroke margin on all sides, and lastUsed is the
// frame counter at its last draw, by which EndFrame drops it.
struct TextEntry {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  long long lastUsed = 0;
};

struct State {
  std::map<std::pair<SDL_Renderer*, std::string>, SDL_Texture*> pictures;  // null: could not be loaded
  std::unordered_map<std::string, TextEntry> texts;
  // Keyed by pixel size, bold and outline width, because style and outline are settings of the
  // font object itself: sharing one font would mean switching them before each use. A font that
  // failed to open stays here as null.
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
  // The font file's bytes, read once: every size opens from them, and FreeType reads its glyphs
  // from memory instead of seeking in the file for each one. Empty: open from the file.
  std::vector<char> fontBytes;
  bool fontBytesTried = false;
  // fontTried is set before the attempt, so a missing font is reported once and not at each text
  // drawn.
  bool fontTried = false, fontOk = false;
  long long frame = 0;
};

State& S() {
  static State* s = new State;  // kept to the end of the run: textures die with their renderer
  return *s;
}

// Rounds to the nearest step and limits the result: 0.5 gives 128, and 1.2 gives 255 instead of
// wrapping round.
Uint8 U8(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

SDL_Color Tint(const DrawContext& ctx, Color c, float alpha) {
  float r = c.r, g = c.g, b = c.b;
  if (ctx.grayDepth > 0) {
    // The weights add up to 1, so the 0.7 alone sets how dark a grayed object gets: white becomes
    // 0.7 on each channel. Alpha isn't affected.
    float l = (0.3f * r + 0.59f * g + 0.11f * b) * 0.7f;
    r = g = b = l;
  }
  return {U8(r), U8(g), U8(b), U8(c.a * alpha)};
}

SDL_Texture* PictureTexture(SDL_Renderer* r, const Picture& pic) {
  // The renderer is part of the key because a texture can be used only with the renderer that made
  // it.
  auto key = std::make_pair(r, pic.file);
  auto& st = S();
  auto it = st.pictures.find(key);
  if (it != st.pictures.end()) return it->second;
  std::string path = pic.FullPath();
  std::string bytes, error;
  SDL_Texture* tex = nullptr;
  if (ReadRegularFile(path, kMaxResourceFileBytes, bytes, error)) {
    // The stream reads straight from `bytes`, which therefore has to outlive the load. The final 1
    // makes SDL_image close the stream, also when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    tex = rw ? IMG_LoadTexture_RW(r, rw, 1) : nullptr;
    if (!tex) error = IMG_GetError();
  }
  if (!tex) {
    Log::Error("UI: cannot load the picture \"" + pic.name + "\" of package \"" + pic.packageName + "\" from " + path +
               ": " + error);
  } else {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  }
  // A failure is stored as null too, so a missing file is read and logged once, not in every
  // frame.
  st.pictures[key] = tex;
  return tex;
}

// Draws the part of the picture's quad that can show on the output (SDL would otherwise scale
// it whole). Under a clip rectangle it is left to SDL: SDL places a quad that overhangs its clip
// rectangle a little differently from one that doesn't, and the pictures must not move.
void CopyShown(const DrawContext& ctx, engine::DrawQuad q, bool withFlip) {
  // ClipQuad trims this function's own copy of the quad; false means that nothing of it is left to
  // draw.
  if (ctx.clips.empty() && ctx.width > 0 && ctx.height > 0 && !engine::ClipQuad(q, ctx.width, ctx.height)) return;
  if (withFlip) SDL_RenderCopyExF(ctx.renderer, q.texture, &q.src, &q.dst, 0, nullptr, q.flip);
  else SDL_RenderCopyF(ctx.renderer, q.texture, &q.src, &q.dst);
}

// The font file's bytes when it is a regular file of a sane size (a font is a few megabytes).
void ReadFontBytes(State& st) {
  // Set before anything can fail, so the file is tried once. Any early return leaves fontBytes
  // empty, and Font then opens the file by path.
  st.fontBytesTried = true;
  // 64 MiB; the limit also keeps the size within the int that Font passes to SDL.
  constexpr std::uintmax_t kMaxFontBytes = 64u << 20;
  std::error_code ec;
  const std::filesystem::path path = BORRAK_DEFAULT_FONT;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size == 0 || size > kMaxFontBytes) return;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes(static_cast<size_t>(size));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return;
  st.fontBytes = std::move(bytes);
}

// Fonts opened from memory keep reading fontBytes for as long as they are open, so those bytes
// must not be changed or freed after the first font. TTF_Init must have run before, which
// FontAvailable sees to.
TTF_Font* Font(int px, bool bold, int outline) {
  auto& st = S();
  auto key = std::make_tuple(px, bold, outline);
  auto it = st.fonts.find(key);
  if (it != st.fonts.end()) return it->second;
  if (!st.fontBytesTried) ReadFontBytes(st);
  TTF_Font* f = nullptr;
  if (!st.fontBytes.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(st.fontBytes.data(), static_cast<int>(st.fontBytes.size()));
    if (rw) f = TTF_OpenFontRW(rw, 1, px);
  }
  if (!f) f = TTF_OpenFont(BORRAK_DEFAULT_FONT, px);
  if (f) {
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  }
  st.fonts[key] = f;
  return f;
}

// The font comes as void* to fit the callback of BreakLines. A string that can't be measured
// counts as 0 wide and so always fits.
int MeasureWith(const std::string& s, void* font) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(static_cast<TTF_Font*>(font), s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Decodes the UTF-8 character whose first byte is at i: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D =
// 0x4E2D. Bytes missing at the end of the string count as 0, so nothing is read past it, and a
// continuation byte at i gives the replacement character.
char32_t DecodeAt(const std::string& s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  auto cont = [&](std::size_t k) -> char32_t {
    return k < s.size() ? static_cast<char32_t>(static_cast<unsigned char>(s[k]) & 0x3F) : 0;
  };
  if (c < 0x80) return c;
  if ((c >> 5) == 0x6) return (static_cast<char32_t>(c & 0x1F) << 6) | cont(i + 1);
  if ((c >> 4) == 0xE) return (static_cast<char32_t>(c & 0x0F) << 12) | (cont(i + 1) << 6) | cont(i + 2);
  if ((c >> 3) == 0x1E)
    return (static_cast<char32_t>(c & 0x07) << 18) | (cont(i + 1) << 12) | (cont(i + 2) << 6) | cont(i + 3);
  return 0xFFFD;
}

// Lines may break next to these characters without a space. Hangul syllables (0xAC00 to 0xD7A3)
// lie outside the ranges, so Korean text breaks at its spaces.
bool IsCJK(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters that may not begin a line (closing punctuation) or end one (opening punctuation).
bool NoLineStart(char32_t c) {
  static const std::u32string kSet = U",.!?;:)]}%，。！？、；：）》」』】〉”’…～";
  return kSet.find(c) != std::u32string::npos;
}
bool NoLineEnd(char32_t c) {
  static const std::u32string kSet = U"([{（《「『【〈“‘";
  return kSet.find(c) != std::u32string::npos;
}

// A carriage return draws nothing wherever it stands ("\r\n" and "\n\r" are one break) and a
// tab is four spaces: the font has no glyph for either.
std::string PlainSpacing(const std::string& para) {
  std::string out;
  out.reserve(para.size());
  for (char c : para) {
    if (c == '\r') continue;
    if (c == '\t') out += "    ";
    else out += c;
  }
  return out;
}

// Only the end is trimmed, so a paragraph's leading indent stays.
std::string TrimSpaces(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// Splits the text at newlines, then fills lines greedily, going back to the last allowed break
// when one overflows. A maxWidth of 0 or less turns wrapping off. Empty text gives one empty line,
// and a newline at the end adds another, so blank lines keep their height in DrawText.
std::vector<std::string> BreakLines(const std::string& text, int maxWidth, int (*measure)(const std::string&, void*),
                                    void* user) {
  std::vector<std::string> out;
  std::size_t p = 0;
  while (p <= text.size()) {
    std::size_t nl = text.find('\n', p);
    std::string para = text.substr(p, nl == std::string::npos ? std::string::npos : nl - p);
    para = PlainSpacing(para);
    // One past the size ends the loop; the size itself still stands for the empty paragraph after
    // a final newline.
    p = nl == std::string::npos ? text.size() + 1 : nl + 1;
    if (maxWidth <= 0 || measure(para, user) <= maxWidth) {
      out.push_back(para);
      continue;
    }
    // Byte offsets where characters begin. Cutting only at these never splits a UTF-8 sequence.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < para.size(); ++i)
      if ((static_cast<unsigned char>(para[i]) & 0xC0) != 0x80) starts.push_back(i);
    std::size_t lineStart = 0, lastBreak = std::string::npos;
    std::size_t k = 1;
    while (k <= starts.size()) {
      // The candidate line runs from lineStart to the end of character k - 1.
      std::size_t end = k < starts.size() ? starts[k] : para.size();
      int width = measure(para.substr(lineStart, end - lineStart), user);
      // The second condition keeps at least one character on each line. Without it a single
      // character wider than the box would be broken off as an empty line again and again.
      if (width > maxWidth && starts[k - 1] > lineStart) {
        // With no allowed break on the line, the cut falls just before the character that
        // overflowed. At one unit per character and a width of 5, "ab cde" overflows at "e", goes
        // back to the break at offset 3 and gives "ab" and "cde".
        std::size_t brk = lastBreak != std::string::npos && lastBreak > lineStart ? lastBreak : starts[k - 1];
        out.push_back(TrimSpaces(para.substr(lineStart, brk - lineStart)));
        lineStart = brk;
        while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
        // The old break lies before the new line, so it must not be used again.
        lastBreak = std::string::npos;
        // Continue from the first character of the new line.
        k = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), lineStart) - starts.begin());
        if (k == 0) k = 1;
        // Only spaces were left; they make no line of their own.
        if (lineStart >= para.size()) break;
        continue;
      }
      if (k < starts.size()) {
        char32_t prev = DecodeAt(para, starts[k - 1]), next = DecodeAt(para, starts[k]);
        // A break is allowed after a space or beside a CJK character, unless it would strand
        // punctuation: "中文" may split, while "中，" may not. `end` is the offset of the next
        // character, where the new line would start.
        if ((prev == U' ' || IsCJK(prev) || IsCJK(next)) && !NoLineStart(next) && !NoLineEnd(prev)) lastBreak = end;
      }
      ++k;
    }
    if (lineStart < para.size()) out.push_back(TrimSpaces(para.substr(lineStart)));
  }
  return out;
}

// Also starts the font library, so it has to succeed before Font is used. The outcome is
// remembered, good or bad, for the rest of the run.
bool FontAvailable() {
  auto& st = S();
  if (st.fontTried) return st.fontOk;
  st.fontTried = true;
  std::string path = BORRAK_DEFAULT_FONT;
  if (path.empty()) {
    Log::Error("UI: no font file was configured (BORRAK_DEFAULT_FONT is empty): texts are not drawn");
    return false;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("UI: the font library cannot start: ") + TTF_GetError() + ": texts are not drawn");
    return false;
  }
  // Opened only to prove that the file works; Font opens its own at the sizes needed.
  TTF_Font* f = TTF_OpenFont(path.c_str(), 16);
  if (!f) {
    Log::Error("UI: cannot open the font " + path + ": " + TTF_GetError() + ": texts are not drawn");
    return false;
  }
  TTF_CloseFont(f);
  st.fontOk = true;
  return true;
}

void DrawPicture(DrawContext& ctx, const Picture& pic, const Affine& m, float x, float y, float w, float h, Color tint,
                 float alpha, FlipType flipType) {
  if (w <= 0 || h <= 0) return;
  SDL_Texture* tex = PictureTexture(ctx.renderer, pic);
  if (!tex) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  SDL_Color c = Tint(ctx, tint, alpha);
  // Color and alpha belong to the shared texture, so they are set anew before each draw; otherwise
  // the last user's tint would show.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  // A negative scale swaps the mapped corners. SDL wants a positive size, so the rectangle is
  // rebuilt from the smaller corner and the mirroring is turned into a flip below.
  Vector2 p0 = m.Apply({x, y}), p1 = m.Apply({x + w, y + h});
  float dx = std::min(p0.x, p1.x), dy = std::min(p0.y, p1.y);
  float dw = std::fabs(p1.x - p0.x), dh = std::fabs(p1.y - p0.y);
  int flip = SDL_FLIP_NONE;
  if (flipType == FlipType::Horizontal || flipType == FlipType::Both) flip ^= SDL_FLIP_HORIZONTAL;
  if (flipType == FlipType::Vertical || flipType == FlipType::Both) flip ^= SDL_FLIP_VERTICAL;
  // XOR, so that a horizontal flip inside a mirrored parent cancels out.
  if (p1.x < p0.x) flip ^= SDL_FLIP_HORIZONTAL;
  if (p1.y < p0.y) flip ^= SDL_FLIP_VERTICAL;
  // Slices are drawn without a flip, so a flipped picture is stretched whole even when it has
  // borders.
  if (!pic.hasBorder() || flip != SDL_FLIP_NONE) {
    engine::DrawQuad q;
    q.texture = tex;
    q.src = {0, 0, tw, th};
    q.dst = {dx, dy, dw, dh};
    q.flip = static_cast<SDL_RendererFlip>(flip);
    CopyShown(ctx, q, true);
    return;
  }
  // Nine slices: corners keep their size (scaled with the UI), edges and middle stretch.
  float kx = std::fabs(m.sx), ky = std::fabs(m.sy);
  // Borders are held within the picture, the right and bottom ones within what the left and top
  // leave: in a picture 10 wide, borders of 6 and 8 become 6 and 4.
  int bl = std::clamp(pic.border[0], 0, tw), bt = std::clamp(pic.border[1], 0, th);
  int br = std::clamp(pic.border[2], 0, tw - bl), bb = std::clamp(pic.border[3], 0, th - bt);
  float L = bl * kx, R = br * kx, T = bt * ky, B = bb * ky;
  // When the target is too small for both borders they shrink in proportion: 20 and 20 in a width
  // of 30 become 15 and 15, and the middle vanishes.
  if (L + R > dw && L + R > 0) {
    float f = dw / (L + R);
    L *= f;
    R *= f;
  }
  if (T + B > dh && T + B > 0) {
    float f = dh / (T + B);
    T *= f;
    B *= f;
  }
  // Four cut positions per axis, in the picture here and on the output below; slice i lies between
  // cuts i and i + 1.
  int sx[4] = {0, bl, tw - br, tw}, sy[4] = {0, bt, th - bb, th};
  // Whole pixels, so that neighbouring slices meet without a seam.
  float ex[4] = {std::round(dx), std::round(dx + L), std::round(dx + dw - R), std::round(dx + dw)};
  float ey[4] = {std::round(dy), std::round(dy + T), std::round(dy + dh - B), std::round(dy + dh)};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      engine::DrawQuad q;
      q.texture = tex;
      q.src = {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      q.dst = {ex[i], ey[j], ex[i + 1] - ex[i], ey[j + 1] - ey[j]};
      // Drops the slices of zero borders and of a middle that was squeezed away.
      if (q.src.w <= 0 || q.src.h <= 0 || q.dst.w <= 0 || q.dst.h <= 0) continue;
      CopyShown(ctx, q, false);
    }
  }
}

namespace {
// The number and order of points depend on the shape alone, not on its size: 64 for an ellipse, 36
// for a rounded rectangle, 4 otherwise. FillRing relies on this to pair an outline with its inset
// copy. An empty size gives no points.
std::vector<Vector2> ShapePoints(GGraph::Shape shape, float x0, float y0, float w, float h, float r) {
  std::vector<Vector2> pts;
  if (w <= 0 || h <= 0) return pts;
  constexpr float kPi = 3.14159265358979f;
  if (shape == GGraph::Shape::Ellipse) {
    constexpr int n = 64;
    float cx = x0 + w / 2, cy = y0 + h / 2;
    for (int i = 0; i < n; ++i) {
      float a = 2 * kPi * i / n;
      pts.push_back({cx + std::cos(a) * w / 2, cy + std::sin(a) * h / 2});
    }
    return pts;
  }
  if (shape == GGraph::Shape::RoundRect) {
    // Keeps opposite corners from overlapping: radius 8 on a 40 x 10 box becomes 5. At radius 0
    // each corner repeats one point nine times, which keeps the count.
    r = std::min({r, w / 2, h / 2});
    constexpr int seg = 8;
    const float cxs[4] = {x0 + w - r, x0 + w - r, x0 + r, x0 + r};
    const float cys[4] = {y0 + r, y0 + h - r, y0 + h - r, y0 + r};
    // The corners go top right, bottom right, bottom left, top left; with y down, each quarter
    // turn runs on clockwise from the one before.
    const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i <= seg; ++i) {
        float a = starts[c] + (kPi / 2) * i / seg;
        pts.push_back({cxs[c] + std::cos(a) * r, cys[c] + std::sin(a) * r});
      }
    return pts;
  }
  pts = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
  return pts;
}

// Fills the outline with triangles around its average point. This holds for convex outlines, where
// that point sees each edge, and the shapes from ShapePoints are convex.
void FillFan(SDL_Renderer* r, const std::vector<SDL_FPoint>& pts, SDL_Color c) {
  if (pts.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve(pts.size() + 1);
  SDL_FPoint centre{0, 0};
  for (auto& p : pts) {
    centre.x += p.x;
    centre.y += p.y;
  }
  centre.x /= pts.size();
  centre.y /= pts.size();
  v.push_back({centre, c, {0, 0}});
  for (auto& p : pts) v.push_back({p, c, {0, 0}});
  std::vector<int> idx;
  int n = static_cast<int>(pts.size());
  for (int i = 0; i < n; ++i) {
    idx.push_back(0);
    idx.push_back(1 + i);
    // The modulo closes the fan: with 4 points the last triangle is 0, 4, 1.
    idx.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Fills the band between two outlines whose points match one to one; lists of different length
// draw nothing.
void FillRing(SDL_Renderer* r, const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
              SDL_Color c) {
  if (outer.size() < 3 || outer.size() != inner.size()) return;
  std::vector<SDL_Vertex> v;
  for (auto& p : outer) v.push_back({p, c, {0, 0}});
  for (auto& p : inner) v.push_back({p, c, {0, 0}});
  int n = static_cast<int>(outer.size());
  std::vector<int> idx;
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    // Inner points follow the n outer ones, so n + i lies opposite i. Each edge gives two
    // triangles: for n = 4 and i = 3 they are 3, 0, 4 and 3, 4, 7.
    idx.insert(idx.end(), {i, j, n + j, i, n + j, n + i});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}
}  // namespace

void DrawShape(DrawContext& ctx, GGraph::Shape shape, const Affine& m, float w, float h, float radius, Color fill,
               Color line, float lineSize, float alpha) {
  if (shape == GGraph::Shape::Empty || w <= 0 || h <= 0) return;
  // Geometry without a texture uses the renderer's draw blend mode, so a translucent fill depends
  // on this call.
  SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
  auto toScreen = [&](const std::vector<Vector2>& pts) {
    std::vector<SDL_FPoint> out;
    out.reserve(pts.size());
    for (auto& p : pts) {
      Vector2 q = m.Apply(p);
      out.push_back({q.x, q.y});
    }
    return out;
  };
  float ls = std::min({lineSize, w / 2, h / 2});
  auto outer = toScreen(ShapePoints(shape, 0, 0, w, h, radius));
  if (ls > 0) {
    // The line lies inside the rectangle: 100 x 40 with a line of 2 leaves 96 x 36 for the fill.
    // The radius shrinks along with it, so the band stays equally wide round the corners.
    auto inner = toScreen(ShapePoints(shape, ls, ls, w - 2 * ls, h - 2 * ls, std::max(0.0f, radius - ls)));
    if (fill.a > 0) FillFan(ctx.renderer, inner, Tint(ctx, fill, alpha));
    FillRing(ctx.renderer, outer, inner, Tint(ctx, line, alpha));
  } else if (fill.a > 0) {
    FillFan(ctx.renderer, outer, Tint(ctx, fill, alpha));
  }
}

// Renders the whole text block once at its final pixel size and keeps it as a texture, so later
// draws copy it unscaled and the glyphs stay sharp.
void DrawText(DrawContext& ctx, const std::string& text, const TextFormat& fmt, const Affine& m, float w, float h,
              float alpha) {
  if (text.empty() || !FontAvailable()) return;
  auto& st = S();
  float ky = std::fabs(m.sy), kx = std::fabs(m.sx);
  // Size 20 at a scale of 1.5 is rendered at 30 pixels. Below 3 nothing is drawn, and above 400
  // the size is held there.
  int px = static_cast<int>(std::lround(fmt.size * ky));
  if (px < 3) return;
  px = std::min(px, 400);
  int boxW = static_cast<int>(std::lround(w * kx)), boxH = static_cast<int>(std::lround(h * ky));
  int stroke = fmt.stroke > 0 ? std::max(1, static_cast<int>(std::lround(fmt.stroke * ky))) : 0;
  int leading = static_cast<int>(std::lround(fmt.leading * ky));
  int wrap = fmt.singleLine ? 0 : boxW;
  // Opaque on purpose: the color's alpha is applied when the texture is drawn.
  SDL_Color col{U8(fmt.color.r), U8(fmt.color.g), U8(fmt.color.b), 255};
  SDL_Color scol{U8(fmt.strokeColor.r), U8(fmt.strokeColor.g), U8(fmt.strokeColor.b), 255};
  char head[160];
  // The key has to name everything that changes the pixels; a new format option that does so must
  // be added here, or texts would share a wrong texture. Opacity, graying, position and vertical
  // alignment are left out because they are applied at drawing, so a fade reuses one texture. The
  // box counts only for shrinking texts and is -1 otherwise.
  std::snprintf(head, sizeof head, "%p|%d|%d|%d|%d|%d|%d|%d|%d|%02x%02x%02x|%02x%02x%02x|", (void*)ctx.renderer, px,
                stroke, leading, wrap, fmt.shrink ? boxH : -1, fmt.bold ? 1 : 0, static_cast<int>(fmt.align),
                fmt.shrink ? boxW : -1, col.r, col.g, col.b, scol.r, scol.g, scol.b);
  std::string key = head + text;
  auto it = st.texts.find(key);
  if (it == st.texts.end()) {
    TextEntry e;
    int size = px;
    TTF_Font* font = Font(size, fmt.bold, 0);
    if (!font) return;
    std::vector<std::string> lines = BreakLines(text, wrap, MeasureWith, font);
    // A box side of 0 sets no limit. Leading counts between lines only, so 3 lines have 2 gaps.
    auto fits = [&]() {
      int lineH = TTF_FontHeight(font);
      int totalH = static_cast<int>(lines.size()) * lineH + (static_cast<int>(lines.size()) - 1) * leading;
      int maxW = 0;
      for (auto& l : lines) maxW = std::max(maxW, MeasureWith(l, font));
      return (boxW <= 0 || maxW <= boxW) && (boxH <= 0 || totalH <= boxH);
    };
    if (fmt.shrink) {
      // Goes down a pixel at a time and breaks the lines again at each size, since smaller glyphs
      // wrap differently. At 8 it stops, and the text is drawn even if it still doesn't fit.
      while (size > 8 && !fits()) {
        --size;
        font = Font(size, fmt.bold, 0);
        if (!font) return;
        lines = BreakLines(text, wrap, MeasureWith, font);
      }
    }
    // Picked after shrinking, so that the outline matches the final size.
    TTF_Font* outlineFont = stroke > 0 ? Font(size, fmt.bold, stroke) : nullptr;
    int lineH = TTF_FontHeight(font);
    int maxW = 0;
    std::vector<int> widths;
    for (auto& l : lines) {
      widths.push_back(MeasureWith(l, font));
      maxW = std::max(maxW, widths.back());
    }
    int n = static_cast<int>(lines.size());
    int W = maxW + 2 * stroke, H = n * lineH + (n - 1) * leading + 2 * stroke;
    if (W <= 0 || H <= 0) return;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return;
    // The clear pixels carry the text color instead of black, so soft glyph edges don't pick up a
    // dark fringe.
    SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, col.r, col.g, col.b, 0));
    for (int i = 0; i < n; ++i) {
      if (lines[i].empty()) continue;
      // Lines are aligned within the widest line here; the block as a whole is aligned in the box
      // when it is drawn.
      int lx = stroke + (fmt.align == AlignType::Left     ? 0
                         : fmt.align == AlignType::Center ? (maxW - widths[i]) / 2
                                                          : maxW - widths[i]);
      int ly = stroke + i * (lineH + leading);
      if (outlineFont) {
        if (SDL_Surface* o = TTF_RenderUTF8_Blended(outlineFont, lines[i].c_str(), scol)) {
          SDL_SetSurfaceBlendMode(o, SDL_BLENDMODE_BLEND);
          // An outlined glyph is larger by the stroke on each side, so it starts that much further
          // up and left to sit centered under the plain one.
          SDL_Rect d{lx - stroke, ly - stroke, o->w, o->h};
          SDL_BlitSurface(o, nullptr, surf, &d);
          SDL_FreeSurface(o);
        }
      }
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), col)) {
        // Over an outline the glyph is blended, so the stroke shows through its soft edges. On the
        // clear surface it is copied as it is, which keeps its alpha exact.
        SDL_SetSurfaceBlendMode(s, outlineFont ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_Rect d{lx, ly, s->w, s->h};
        SDL_BlitSurface(s, nullptr, surf, &d);
        SDL_FreeSurface(s);
      }
    }
    e.tex = SDL_CreateTextureFromSurface(ctx.renderer, surf);
    e.w = W;
    e.h = H;
    SDL_FreeSurface(surf);
    // Nothing is cached on failure, so the next draw tries again.
    if (!e.tex) return;
    SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    it = st.texts.emplace(key, e).first;
  }
  TextEntry& e = it->second;
  // Keeps the texture from being dropped by EndFrame.
  e.lastUsed = st.frame;
  Vector2 p0 = m.Apply({0, 0});
  // Under a negative scale the local origin lands on the far side of the box, so this goes back to
  // its left or top edge. The text itself isn't mirrored.
  if (m.sx < 0) p0.x -= boxW;
  if (m.sy < 0) p0.y -= boxH;
  int s = stroke;
  // The stroke margin hangs outside the box, so the glyphs and not their outline line up with its
  // edge.
  float x = fmt.align == AlignType::Left     ? p0.x - s
            : fmt.align == AlignType::Center ? p0.x + (boxW - e.w) / 2.0f
                                             : p0.x + boxW - e.w + s;
  float y = fmt.valign == VertAlignType::Top      ? p0.y - s
            : fmt.valign == VertAlignType::Middle ? p0.y + (boxH - e.h) / 2.0f
                                                  : p0.y + boxH - e.h + s;
  // The pixels already have their color, so the tint is white and brings in only graying and
  // opacity.
  SDL_Color t = Tint(ctx, Color::white(), alpha * fmt.color.a);
  SDL_SetTextureColorMod(e.tex, t.r, t.g, t.b);
  SDL_SetTextureAlphaMod(e.tex, t.a);
  // Whole pixels map the texture one to one; a fractional position would blur the glyphs.
  SDL_FRect d{std::round(x), std::round(y), static_cast<float>(e.w), static_cast<float>(e.h)};
  SDL_RenderCopyF(ctx.renderer, e.tex, nullptr, &d);
}

void PushClip(DrawContext& ctx, const Affine& m, float w, float h) {
  Vector2 p0 = m.Apply({0, 0}), p1 = m.Apply({w, h});
  // Rounded outwards, so partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21.
  int x0 = static_cast<int>(std::floor(std::min(p0.x, p1.x))), y0 = static_cast<int>(std::floor(std::min(p0.y, p1.y)));
  int x1 = static_cast<int>(std::ceil(std::max(p0.x, p1.x))), y1 = static_cast<int>(std::ceil(std::max(p0.y, p1.y)));
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  // Each entry is already cut to the one below it, so the top of the stack alone is the whole
  // clip.
  if (!ctx.clips.empty()) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&r, &ctx.clips.back(), &out)) out = {-4, -4, 1, 1};  // nothing visible
    r = out;
  }
  ctx.clips.push_back(r);
  SDL_RenderSetClipRect(ctx.renderer, &r);
}

void PopClip(DrawContext& ctx) {
  if (!ctx.clips.empty()) ctx.clips.pop_back();
  // Brings back the enclosing clip; null turns clipping off.
  SDL_RenderSetClipRect(ctx.renderer, ctx.clips.empty() ? nullptr : &ctx.clips.back());
}

void EndFrame(DrawContext&) {
  auto& st = S();
  ++st.frame;
  // Sweeps every 60 frames and drops texts not drawn for more than 120: at frame 300, those last
  // used before 180. An unused text therefore goes 121 to 180 frames after its last draw.
  if (st.frame % 60 != 0) return;
  for (auto it = st.texts.begin(); it != st.texts.end();) {
    if (it->second.lastUsed < st.frame - 120) {
      SDL_DestroyTexture(it->second.tex);
      it = st.texts.erase(it);
    } else {
      ++it;
    }
  }
}

// Empties both texture caches, so later draws load or render again, including pictures that had
// failed. Fonts stay, since they don't depend on a renderer.
void ReleaseAll() {
  auto& st = S();
  for (auto& [k, t] : st.pictures)
    if (t) SDL_DestroyTexture(t);
  st.pictures.clear();
  for (auto& [k, e] : st.texts) SDL_DestroyTexture(e.tex);
  st.texts.clear();
}

}  // namespace engine::ui::render
