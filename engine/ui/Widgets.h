#pragma once
// The leaf kinds: picture, shape, text and picture loader.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/GObject.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };
enum class FlipType { None, Horizontal, Vertical, Both };

// A package picture drawn over the object's rectangle (nine-sliced when the picture has borders).
class GImage : public GObject {
 public:
  const PicturePtr& picture() const { return picture_; }
  void SetPicture(PicturePtr p);
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  FlipType flip() const { return flip_; }
  void SetFlip(FlipType f) { flip_ = f; }
  void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) override;

 private:
  PicturePtr picture_;
  Color color_ = Color::white();
  FlipType flip_ = FlipType::None;
};

// A filled shape: rectangle, rounded rectangle or ellipse, with an optional outline.
class GGraph : public GObject {
 public:
  enum class Shape { Empty, Rect, RoundRect, Ellipse };
  Shape shape() const { return shape_; }
  void SetShape(Shape s) { shape_ = s; }
  Color fillColor() const { return fill_; }
  void SetFillColor(Color c) { fill_ = c; }
  Color lineColor() const { return line_; }
  void SetLineColor(Color c) { line_ = c; }
  float lineSize() const { return lineSize_; }
  void SetLineSize(float s) { lineSize_ = s < 0 ? 0 : s; }
  void SetCornerRadius(float r) { radius_ = r < 0 ? 0 : r; }
  void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) override;

 private:
  Shape shape_ = Shape::Empty;
  Color fill_ = Color::white(), line_ = Color::black();
  float lineSize_ = 0, radius_ = 0;
};

struct TextFormat {
  float size = 20;
  Color color = Color::white();
  AlignType align = AlignType::Left;
  VertAlignType valign = VertAlignType::Top;
  bool bold = false;
  float stroke = 0;  // outline width in design units
  Color strokeColor = Color::black();
  float leading = 2;        // extra space between lines
  bool singleLine = false;  // no wrapping; line breaks still break
  bool shrink = false;      // shrink the font until the text fits the rectangle
};

// UTF-8 text in a rectangle: line breaks, alignment, wrapping at the width (between words and
// between CJK characters), outline. In template mode the text holds variables "{name}" and
// "{name=default}" filled from SetVar once FlushVars runs; "\{" writes a brace.
class GTextField : public GObject {
 public:
  // The text shown (in template mode: the template with its variables filled in).
  std::string text() const override { return shown_; }
  // Sets the text (in template mode: the template, filled with the variables set so far).
  void SetText(std::string_view t) override;
  const std::string& templateText() const { return source_; }

  bool templateVars() const { return templateVars_; }
  void SetTemplateVars(bool on);
  // Stores a variable; the text changes at FlushVars.
  GTextField& SetVar(std::string_view name, std::string_view value);
  void FlushVars();
  void ClearVars() { vars_.clear(); }
  // The template language on its own: "{a}" -> vars["a"] or "", "{a=x}" -> vars["a"] or "x".
  static std::string ApplyTemplate(std::string_view tmpl, const std::map<std::string, std::string, std::less<>>& vars);

  const TextFormat& format() const { return format_; }
  void SetFormat(const TextFormat& f) { format_ = f; }
  void SetFontSize(float s) { format_.size = s; }
  void SetColor(Color c) { format_.color = c; }
  Color color() const { return format_.color; }
  void SetAlign(AlignType a) { format_.align = a; }
  void SetVerticalAlign(VertAlignType v) { format_.valign = v; }
  void SetStroke(float width, Color c) {
    format_.stroke = width;
    format_.strokeColor = c;
  }
  void SetSingleLine(bool s) { format_.singleLine = s; }

  void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) override;

 private:
  std::string source_, shown_;
  bool templateVars_ = false;
  std::map<std::string, std::string, std::less<>> vars_;
  TextFormat format_;
};

// Shows the package picture at a url ("ui://Game/Prop5") inside its rectangle.
// An empty url shows nothing; an unknown one shows nothing and logs an error once.
class GLoader : public GObject {
 public:
  enum class Fill { None, Scale, ScaleFree };
  const std::string& url() const { return url_; }
  void SetUrl(std::string_view url);
  std::string icon() const override { return url_; }
  void SetIcon(std::string_view url) override { SetUrl(url); }
  const PicturePtr& picture() const { return picture_; }
  Fill fill() const { return fill_; }
  void SetFill(Fill f) { fill_ = f; }
  void SetAlign(AlignType a) { align_ = a; }
  void SetVerticalAlign(VertAlignType v) { valign_ = v; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Where the picture lands inside the loader (local coordinates): x, y, w, h.
  void ContentRect(float& x, float& y, float& w, float& h) const;
  void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) override;

 private:
  std::string url_;
  PicturePtr picture_;
  Fill fill_ = Fill::Scale;
  AlignType align_ = AlignType::Center;
  VertAlignType valign_ = VertAlignType::Middle;
  Color color_ = Color::white();
};

}  // namespace engine::ui
