/*
 * Draws the picture, shape, text and loader widgets and prepares what they show. Each Draw leaves
 * early when there is nothing to see, then makes one render call with the combined transform and
 * alpha. Text fields keep the written source apart from the shown result, so templates can be
 * expanded again, while loaders resolve a URL once and fit the picture at draw time.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Render.h"
#include "engine/ui/UIPackage.h"

namespace engine::ui {

// ---- GImage

void GImage::SetPicture(PicturePtr p) { picture_ = std::move(p); }

void GImage::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) {
  if (!internallyVisible() || !picture_) return;
  float a = parentAlpha * alpha_;
  // Alphas multiply down the tree: 0.1 from the parent times 0.01 here gives 0.001, which is under
  // the limit and skips the call.
  if (a <= 0.002f) return;
  // A depth rather than a flag, so a grayed object inside a grayed parent doesn't end the parent's
  // graying. Every early return must stay above the increment to keep the count balanced.
  if (grayed_) ++ctx.grayDepth;
  render::DrawPicture(ctx, *picture_, parentToScreen * LocalTransform(), 0, 0, w_, h_, color_, a, flip_);
  if (grayed_) --ctx.grayDepth;
}

// ---- GGraph

void GGraph::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) {
  if (!internallyVisible() || shape_ == Shape::Empty) return;
  float a = parentAlpha * alpha_;
  if (a <= 0.002f) return;
  if (grayed_) ++ctx.grayDepth;
  render::DrawShape(ctx, shape_, parentToScreen * LocalTransform(), w_, h_, radius_, fill_, line_, lineSize_, a);
  if (grayed_) --ctx.grayDepth;
}

// ---- GTextField

std::string GTextField::ApplyTemplate(std::string_view t, const std::map<std::string, std::string, std::less<>>& vars) {
  // With m set to 7 and n unset, "{n=3} of {m}" becomes "3 of 7"; an unset name without a default
  // gives nothing. The scan is a single pass, so braces inside inserted values are not expanded.
  std::string out;
  out.reserve(t.size());
  std::size_t i = 0, n = t.size();
  while (i < n) {
    char c = t[i];
    // The backslash is dropped just before a brace; elsewhere it is ordinary text.
    if (c == '\\' && i + 1 < n && (t[i + 1] == '{' || t[i + 1] == '}')) {
      out += t[i + 1];
      i += 2;
      continue;
    }
    if (c == '{') {
      std::size_t close = t.find('}', i + 1);
      std::size_t open = t.find('{', i + 1);
      // In "{a{b}" the first brace meets another opening before any closing, so "{a" stays and
      // "{b}" is still expanded.
      if (close == std::string_view::npos || (open != std::string_view::npos && open < close)) {
        out += c;  // not a variable: a lone brace stays as written
        ++i;
        continue;
      }
      std::string_view inner = t.substr(i + 1, close - i - 1);
      std::size_t eq = inner.find('=');
      std::string_view name = inner.substr(0, eq);
      std::string_view def = eq == std::string_view::npos ? std::string_view() : inner.substr(eq + 1);
      if (name.empty()) {
        // A nameless form such as "{}" or "{=x}" is copied unchanged.
        out.append(t.substr(i, close - i + 1));
      } else {
        auto it = vars.find(name);
        // A variable set to an empty string still beats the default.
        out.append(it != vars.end() ? std::string_view(it->second) : def);
      }
      i = close + 1;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

void GTextField::SetText(std::string_view t) {
  source_ = std::string(t);
  shown_ = templateVars_ ? ApplyTemplate(source_, vars_) : source_;
}

void GTextField::SetTemplateVars(bool on) {
  templateVars_ = on;
  shown_ = on ? ApplyTemplate(source_, vars_) : source_;
}

GTextField& GTextField::SetVar(std::string_view name, std::string_view value) {
  templateVars_ = true;
  // The shown text does not change until FlushVars, SetText or SetTemplateVars expands it, so a
  // chain of SetVar calls costs one expansion.
  vars_[std::string(name)] = std::string(value);
  return *this;
}

void GTextField::FlushVars() {
  templateVars_ = true;
  shown_ = ApplyTemplate(source_, vars_);
}

void GTextField::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) {
  if (!internallyVisible() || shown_.empty()) return;
  float a = parentAlpha * alpha_;
  if (a <= 0.002f) return;
  if (grayed_) ++ctx.grayDepth;
  render::DrawText(ctx, shown_, format_, parentToScreen * LocalTransform(), w_, h_, a);
  if (grayed_) --ctx.grayDepth;
}

// ---- GLoader

void GLoader::SetUrl(std::string_view url) {
  // A repeated URL does nothing, even after a failed load, so setting it every frame doesn't
  // repeat the error.
  if (url == url_) return;
  url_ = std::string(url);
  picture_ = nullptr;
  if (url_.empty()) return;
  picture_ = UIPackage::GetPictureByURL(url_);
  if (!picture_) Log::Error("UI: loader " + origin() + ": no picture at \"" + url_ + "\"");
}

void GLoader::ContentRect(float& x, float& y, float& w, float& h) const {
  // A missing picture or unusable size falls back to the widget's own, which also keeps zero out
  // of the division below.
  float pw = picture_ && picture_->width > 0 ? static_cast<float>(picture_->width) : w_;
  float ph = picture_ && picture_->height > 0 ? static_cast<float>(picture_->height) : h_;
  switch (fill_) {
    case Fill::None:
      w = pw;
      h = ph;
      break;
    case Fill::Scale: {
      // The smaller ratio keeps the proportions: a 100 x 50 picture in a 200 x 200 loader gets k =
      // 2 and measures 200 x 100; aligned to the middle, it starts at y = 50.
      float k = pw > 0 && ph > 0 ? std::min(w_ / pw, h_ / ph) : 1;
      w = pw * k;
      h = ph * k;
      break;
    }
    case Fill::ScaleFree:
      w = w_;
      h = h_;
      break;
  }
  // Offsets may be negative: an unscaled picture 300 wide, centered in 200, starts at -50 and
  // overflows equally on both sides.
  x = align_ == AlignType::Left ? 0 : align_ == AlignType::Center ? (w_ - w) / 2 : w_ - w;
  y = valign_ == VertAlignType::Top ? 0 : valign_ == VertAlignType::Middle ? (h_ - h) / 2 : h_ - h;
}

void GLoader::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) {
  if (!internallyVisible() || !picture_) return;
  float a = parentAlpha * alpha_;
  if (a <= 0.002f) return;
  float x, y, w, h;
  ContentRect(x, y, w, h);
  if (grayed_) ++ctx.grayDepth;
  render::DrawPicture(ctx, *picture_, parentToScreen * LocalTransform(), x, y, w, h, color_, a);
  if (grayed_) --ctx.grayDepth;
}

}  // namespace engine::ui
