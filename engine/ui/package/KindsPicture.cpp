// The kinds that show a picture or a shape: image, graph, loader.
#include "engine/ui/Widgets.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {
namespace {

constexpr std::string_view kImageFields[] = {"picture", "color", "flip"};

// The picture can be looked up at once, with no check step, because Read loads the package's
// pictures before its components. An unknown name is reported but stays in the description, so the
// image is not dropped.
void ReadImage(PackageReader& r, const Json& j, ObjectDesc& d) {
  if (auto p = r.String(j, "picture")) d.picture = *p;
  else r.Error("an image needs a \"picture\"");
  if (!d.picture.empty() && !r.package().GetPicture(d.picture)) r.Error("no picture \"" + d.picture + "\"");
  d.color = r.ColorField(j, "color").value_or(Color::white());
  d.flip = r.Enum<FlipType>(j, "flip",
                            {{"none", FlipType::None},
                             {"horizontal", FlipType::Horizontal},
                             {"vertical", FlipType::Vertical},
                             {"both", FlipType::Both}})
               .value_or(FlipType::None);
}

// The image takes the picture's size in pixels as its own: a 64 by 32 picture gives a 64 by 32
// object. When there is no picture the size is left as it was.
GObjectPtr MakeImage(TreeBuilder& b, const ObjectDesc& d) {
  auto img = std::make_shared<GImage>();
  img->SetPicture(b.package().GetPicture(d.picture));
  if (auto p = img->picture()) img->SetSize(static_cast<float>(p->width), static_cast<float>(p->height));
  img->SetColor(d.color);
  img->SetFlip(d.flip);
  return img;
}

constexpr std::string_view kGraphFields[] = {"shape", "fill", "lineColor", "lineSize", "radius"};

// A graph without a "shape" becomes a white rectangle with no outline width, although a bare
// GGraph starts as Empty; a shape that draws nothing has to be asked for with "empty".
void ReadGraph(PackageReader& r, const Json& j, ObjectDesc& d) {
  d.shape = r.Enum<GGraph::Shape>(j, "shape",
                                  {{"empty", GGraph::Shape::Empty},
                                   {"rect", GGraph::Shape::Rect},
                                   {"roundRect", GGraph::Shape::RoundRect},
                                   {"ellipse", GGraph::Shape::Ellipse}})
                .value_or(GGraph::Shape::Rect);
  // A colour that does not parse is reported by ColorField and then falls back like an absent one.
  d.fill = r.ColorField(j, "fill").value_or(Color::white());
  d.lineColor = r.ColorField(j, "lineColor").value_or(Color::black());
  d.lineSize = r.Float(j, "lineSize", 0, 1000).value_or(0);
  d.radius = r.Float(j, "radius", 0, 1e4f).value_or(0);
}

// Sets every property from the description, so the defaults that count for package files are those
// in ReadGraph and not the member initializers of GGraph.
GObjectPtr MakeGraph(TreeBuilder&, const ObjectDesc& d) {
  auto g = std::make_shared<GGraph>();
  g->SetShape(d.shape);
  g->SetFillColor(d.fill);
  g->SetLineColor(d.lineColor);
  g->SetLineSize(d.lineSize);
  g->SetCornerRadius(d.radius);
  return g;
}

constexpr std::string_view kLoaderFields[] = {"url", "fillMode", "align", "vAlign", "color"};

void ReadLoader(PackageReader& r, const Json& j, ObjectDesc& d) {
  // An empty address is valid and skips the check. A bad one is only reported, and the loader
  // still gets it.
  d.url = r.String(j, "url").value_or("");
  if (!d.url.empty()) r.CheckPictureURL(d.url);
  d.fillMode =
      r.Enum<GLoader::Fill>(
           j, "fillMode",
           {{"none", GLoader::Fill::None}, {"scale", GLoader::Fill::Scale}, {"scaleFree", GLoader::Fill::ScaleFree}})
          .value_or(GLoader::Fill::Scale);
  // Centre and middle replace the left and top that ObjectDesc starts with, matching the defaults
  // of GLoader itself.
  r.Alignment(j, d, AlignType::Center, VertAlignType::Middle);
  d.color = r.ColorField(j, "color").value_or(Color::white());
}

GObjectPtr MakeLoader(TreeBuilder& b, const ObjectDesc& d) {
  auto l = std::make_shared<GLoader>();
  // Named first, so that an unknown url is reported with the loader's name.
  l->SetName(d.name);
  // SetUrl stays the last call, so that whatever it does runs with the origin, fill and alignment
  // already in place.
  l->SetOrigin(b.origin());
  l->SetFill(d.fillMode);
  l->SetAlign(d.align);
  l->SetVerticalAlign(d.valign);
  l->SetColor(d.color);
  l->SetUrl(d.url);
  return l;
}

}  // namespace

// These three are leaves: container stays false, so "children" on one is reported as an unknown
// field, and a component item cannot be of these kinds.
const Kind kImageKind{.fields = kImageFields, .read = ReadImage, .make = MakeImage};
const Kind kGraphKind{.fields = kGraphFields, .read = ReadGraph, .make = MakeGraph};
const Kind kLoaderKind{.fields = kLoaderFields, .read = ReadLoader, .make = MakeLoader};

}  // namespace engine::ui
