#include "engine/ui/UIPackage.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/RunSettings.h"
#include "engine/core/Log.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

using Json = nlohmann::ordered_json;

enum class DescKind { Image, Graph, Text, Loader, Component, Group, Button, List, ProgressBar, Slider, Instance };

struct GearDesc {
  Gear::Type type = Gear::Type::Display;
  std::string controller;
  std::vector<int> pages;
  std::vector<std::pair<int, bool>> touchable;
  std::vector<std::pair<int, Vector2>> positions;
};

struct ControllerDesc {
  std::string name;
  std::vector<std::string> pages;
  int selected = 0;
};

struct TransitionDesc {
  std::string name;
  std::vector<Transition::Track> tracks;
};

struct ObjectDesc {
  DescKind kind = DescKind::Component;
  std::string src;  // Instance: the component item it copies
  std::string name;
  std::optional<float> x, y, width, height, alpha;
  std::optional<Vector2> pivot, scale;
  std::optional<bool> pivotAsAnchor, visible, touchable, grayed, opaque;
  std::optional<HAnchor> hAnchor;
  std::optional<VAnchor> vAnchor;
  std::vector<GearDesc> gears;
  // image
  std::string picture;
  Color color = Color::white();
  FlipType flip = FlipType::None;
  // graph
  GGraph::Shape shape = GGraph::Shape::Rect;
  Color fill = Color::white(), lineColor = Color::black();
  float lineSize = 0, radius = 0;
  // text
  std::string text;
  TextFormat format;
  bool templateVars = false;
  // loader
  std::string url;
  GLoader::Fill fillMode = GLoader::Fill::Scale;
  AlignType align = AlignType::Left;
  VertAlignType valign = VertAlignType::Top;
  // components
  std::vector<ObjectDesc> children;
  std::vector<ControllerDesc> controllers;
  std::vector<TransitionDesc> transitions;
  Overflow overflow = Overflow::Visible;
  bool fullScreen = false;
  // button and instance overrides
  std::optional<std::string> title, icon;
  float downScale = 0.92f;
  // list
  std::string defaultItem;
  ListLayout layout = ListLayout::Column;
  int columns = 0, items = 0;
  float lineGap = 0, columnGap = 0;
  // progress bar, slider
  std::optional<float> min, max, value;
  bool wholeNumbers = false;
};

namespace {

constexpr int kMaxDepth = 24;
constexpr int kObjectBudget = 20000;

std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>& Registry() {
  static auto* r = new std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>;
  return *r;
}
// Resource paths already loaded -> package name.
std::map<std::string, std::string, std::less<>>& LoadedPaths() {
  static auto* m = new std::map<std::string, std::string, std::less<>>;
  return *m;
}

const char* KindName(DescKind k) {
  switch (k) {
    case DescKind::Image: return "image";
    case DescKind::Graph: return "graph";
    case DescKind::Text: return "text";
    case DescKind::Loader: return "loader";
    case DescKind::Component: return "component";
    case DescKind::Group: return "group";
    case DescKind::Button: return "button";
    case DescKind::List: return "list";
    case DescKind::ProgressBar: return "progressBar";
    case DescKind::Slider: return "slider";
    case DescKind::Instance: return "instance";
  }
  return "?";
}

std::optional<DescKind> ParseKind(const std::string& s) {
  static const std::pair<const char*, DescKind> kKinds[] = {
      {"image", DescKind::Image},   {"graph", DescKind::Graph},         {"text", DescKind::Text},
      {"loader", DescKind::Loader}, {"component", DescKind::Component}, {"group", DescKind::Group},
      {"button", DescKind::Button}, {"list", DescKind::List},           {"progressBar", DescKind::ProgressBar},
      {"slider", DescKind::Slider},
  };
  for (auto& [n, k] : kKinds)
    if (s == n) return k;
  return std::nullopt;
}

bool IsContainer(DescKind k) {
  return k == DescKind::Component || k == DescKind::Group || k == DescKind::Button || k == DescKind::List ||
         k == DescKind::ProgressBar || k == DescKind::Slider;
}

bool ParseHexColor(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    unsigned b = 0;
    for (int k = 1; k <= 2; ++k) {
      char c = s[i + k];
      b <<= 4;
      if (c >= '0' && c <= '9') b |= c - '0';
      else if (c >= 'a' && c <= 'f') b |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') b |= c - 'A' + 10;
      else return false;
    }
    v[i / 2] = b;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// Splits "ui://Package/Item".
bool SplitURL(std::string_view url, std::string_view& pkg, std::string_view& item) {
  constexpr std::string_view kScheme = "ui://";
  if (url.substr(0, kScheme.size()) != kScheme) return false;
  url.remove_prefix(kScheme.size());
  auto slash = url.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 >= url.size()) return false;
  pkg = url.substr(0, slash);
  item = url.substr(slash + 1);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- parsing

struct PackageParser {
  UIPackage& pkg;
  std::string file;
  std::string where;  // "component \"X\", child \"a/b\""

  void Error(const std::string& what) {
    ++pkg.errors_;
    Log::Error("UI package \"" + file + "\": " + (where.empty() ? "" : where + ": ") + what);
  }

  std::optional<float> Float(const Json& j, const char* key, float lo = -1e7f, float hi = 1e7f) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_number()) {
      Error(std::string("\"") + key + "\" must be a number");
      return std::nullopt;
    }
    double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
      Error(std::string("\"") + key + "\" is out of range");
      return std::nullopt;
    }
    return static_cast<float>(v);
  }
  std::optional<bool> Bool(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_boolean()) {
      Error(std::string("\"") + key + "\" must be true or false");
      return std::nullopt;
    }
    return it->get<bool>();
  }
  std::optional<std::string> String(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_string()) {
      Error(std::string("\"") + key + "\" must be a string");
      return std::nullopt;
    }
    return it->get<std::string>();
  }
  std::optional<Color> ColorField(const Json& j, const char* key) {
    auto s = String(j, key);
    if (!s) return std::nullopt;
    Color c;
    if (!ParseHexColor(*s, c)) {
      Error(std::string("\"") + key + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + *s + "\"");
      return std::nullopt;
    }
    return c;
  }
  std::optional<Vector2> Pair(const Json& j, const char* key, bool allowNumber) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (allowNumber && it->is_number()) {
      double v = it->get<double>();
      if (std::isfinite(v) && std::fabs(v) <= 1e4) return Vector2{static_cast<float>(v), static_cast<float>(v)};
    } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
      double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
      if (std::isfinite(a) && std::isfinite(b) && std::fabs(a) <= 1e7 && std::fabs(b) <= 1e7)
        return Vector2{static_cast<float>(a), static_cast<float>(b)};
    }
    Error(std::string("\"") + key + "\" must be [x, y]" + (allowNumber ? " or a number" : ""));
    return std::nullopt;
  }
  template <class E>
  std::optional<E> Enum(const Json& j, const char* key, std::initializer_list<std::pair<const char*, E>> names) {
    auto s = String(j, key);
    if (!s) return std::nullopt;
    for (auto& [n, e] : names)
      if (*s == n) return e;
    std::string list;
    for (auto& [n, e] : names) list += std::string(list.empty() ? "" : ", ") + n;
    Error(std::string("\"") + key + "\" must be one of " + list + ", not \"" + *s + "\"");
    return std::nullopt;
  }

  void CheckKeys(const Json& j, std::initializer_list<std::initializer_list<const char*>> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = it.key() == "comment";
      for (auto& group : allowed)
        for (const char* k : group)
          if (it.key() == k) ok = true;
      if (!ok) Error("unknown field \"" + it.key() + "\"");
    }
  }

  // A page given as its index or its name.
  std::optional<int> Page(const Json& v, const ControllerDesc& c) {
    if (v.is_number_integer()) {
      auto i = v.get<long long>();
      if (i >= 0 && i < static_cast<long long>(c.pages.size())) return static_cast<int>(i);
    } else if (v.is_string()) {
      auto s = v.get<std::string>();
      for (std::size_t i = 0; i < c.pages.size(); ++i)
        if (c.pages[i] == s) return static_cast<int>(i);
      // Page keys of objects are strings: accept "1" for page 1.
      if (!s.empty() && s.size() < 6 && s.find_first_not_of("0123456789") == std::string::npos) {
        int i = std::stoi(s);
        if (i < static_cast<int>(c.pages.size())) return i;
      }
    }
    Error("controller \"" + c.name + "\" has no page " + v.dump());
    return std::nullopt;
  }

  std::optional<ObjectDesc> Object(const Json& j, int depth, const std::vector<ControllerDesc>* parentControllers,
                                   bool isItem) {
    if (!j.is_object()) {
      Error("a child must be an object");
      return std::nullopt;
    }
    if (depth > kMaxDepth) {
      Error("children nest too deeply");
      return std::nullopt;
    }
    ObjectDesc d;
    if (auto n = String(j, "name")) d.name = *n;
    std::string saved = where;
    if (!isItem) where += std::string(where.empty() ? "" : ", ") + "child \"" + d.name + "\"";
    struct Restore {
      std::string& w;
      std::string old;
      ~Restore() { w = old; }
    } restore{where, saved};
    auto src = String(j, "src");
    auto type = String(j, "type");
    if (src) {
      d.kind = DescKind::Instance;
      d.src = *src;
    } else if (type) {
      auto k = ParseKind(*type);
      if (!k) {
        Error("unknown type \"" + *type + "\"");
        return std::nullopt;
      }
      d.kind = *k;
    } else if (!isItem) {
      Error("a child needs a \"type\" or a \"src\"");
      return std::nullopt;
    }

    static const std::initializer_list<const char*> kCommon = {
        "type", "name", "x", "y", "width", "height", "pivot", "pivotAsAnchor", "scale", "alpha",
        "visible", "touchable", "grayed", "hAnchor", "vAnchor", "gears"};
    static const std::initializer_list<const char*> kContainer = {"children", "controllers", "transitions", "opaque",
                                                                  "overflow", "fullScreen"};
    switch (d.kind) {
      case DescKind::Image: CheckKeys(j, {kCommon, {"picture", "color", "flip"}}); break;
      case DescKind::Graph: CheckKeys(j, {kCommon, {"shape", "fill", "lineColor", "lineSize", "radius"}}); break;
      case DescKind::Text:
        CheckKeys(j, {kCommon,
                      {"text", "fontSize", "color", "align", "vAlign", "bold", "stroke", "strokeColor", "leading",
                       "singleLine", "autoSize", "templateVars"}});
        break;
      case DescKind::Loader: CheckKeys(j, {kCommon, {"url", "fillMode", "align", "vAlign", "color"}}); break;
      case DescKind::Component:
      case DescKind::Group: CheckKeys(j, {kCommon, kContainer}); break;
      case DescKind::Button: CheckKeys(j, {kCommon, kContainer, {"title", "icon", "downScale"}}); break;
      case DescKind::List:
        CheckKeys(j, {kCommon, kContainer,
                      {"defaultItem", "layout", "columns", "lineGap", "columnGap", "align", "vAlign", "items"}});
        break;
      case DescKind::ProgressBar: CheckKeys(j, {kCommon, kContainer, {"min", "max", "value"}}); break;
      case DescKind::Slider: CheckKeys(j, {kCommon, kContainer, {"min", "max", "value", "wholeNumbers"}}); break;
      case DescKind::Instance: CheckKeys(j, {kCommon, {"src", "title", "icon", "min", "max", "value"}}); break;
    }

    d.x = Float(j, "x");
    d.y = Float(j, "y");
    d.width = Float(j, "width", 0, 1e5f);
    d.height = Float(j, "height", 0, 1e5f);
    d.alpha = Float(j, "alpha", 0, 1);
    d.pivot = Pair(j, "pivot", false);
    d.scale = Pair(j, "scale", true);
    d.pivotAsAnchor = Bool(j, "pivotAsAnchor");
    d.visible = Bool(j, "visible");
    d.touchable = Bool(j, "touchable");
    d.grayed = Bool(j, "grayed");
    d.hAnchor = Enum<HAnchor>(j, "hAnchor", {{"left", HAnchor::Left}, {"center", HAnchor::Center},
                                             {"right", HAnchor::Right}, {"stretch", HAnchor::Stretch}});
    d.vAnchor = Enum<VAnchor>(j, "vAnchor", {{"top", VAnchor::Top}, {"middle", VAnchor::Middle},
                                             {"bottom", VAnchor::Bottom}, {"stretch", VAnchor::Stretch}});
    if (j.contains("gears")) Gears(j["gears"], d, parentControllers);

    auto align = [&](AlignType def, VertAlignType vdef) {
      d.align = Enum<AlignType>(j, "align", {{"left", AlignType::Left}, {"center", AlignType::Center},
                                             {"right", AlignType::Right}})
                    .value_or(def);
      d.valign = Enum<VertAlignType>(j, "vAlign", {{"top", VertAlignType::Top}, {"middle", VertAlignType::Middle},
                                                   {"bottom", VertAlignType::Bottom}})
                     .value_or(vdef);
    };

    switch (d.kind) {
      case DescKind::Image:
        if (auto p = String(j, "picture")) d.picture = *p;
        else Error("an image needs a \"picture\"");
        if (!d.picture.empty() && !pkg.pictures_.count(d.picture)) Error("no picture \"" + d.picture + "\"");
        d.color = ColorField(j, "color").value_or(Color::white());
        d.flip = Enum<FlipType>(j, "flip", {{"none", FlipType::None}, {"horizontal", FlipType::Horizontal},
                                           {"vertical", FlipType::Vertical}, {"both", FlipType::Both}})
                     .value_or(FlipType::None);
        break;
      case DescKind::Graph:
        d.shape = Enum<GGraph::Shape>(j, "shape", {{"empty", GGraph::Shape::Empty}, {"rect", GGraph::Shape::Rect},
                                                   {"roundRect", GGraph::Shape::RoundRect},
                                                   {"ellipse", GGraph::Shape::Ellipse}})
                      .value_or(GGraph::Shape::Rect);
        d.fill = ColorField(j, "fill").value_or(Color::white());
        d.lineColor = ColorField(j, "lineColor").value_or(Color::black());
        d.lineSize = Float(j, "lineSize", 0, 1000).value_or(0);
        d.radius = Float(j, "radius", 0, 1e4f).value_or(0);
        break;
      case DescKind::Text: {
        d.text = String(j, "text").value_or("");
        d.format.size = Float(j, "fontSize", 1, 400).value_or(20);
        d.format.color = ColorField(j, "color").value_or(Color::white());
        align(AlignType::Left, VertAlignType::Top);
        d.format.align = d.align;
        d.format.valign = d.valign;
        d.format.bold = Bool(j, "bold").value_or(false);
        d.format.stroke = Float(j, "stroke", 0, 50).value_or(0);
        d.format.strokeColor = ColorField(j, "strokeColor").value_or(Color::black());
        d.format.leading = Float(j, "leading", -100, 400).value_or(2);
        d.format.singleLine = Bool(j, "singleLine").value_or(false);
        auto autoSize = Enum<int>(j, "autoSize", {{"none", 0}, {"shrink", 1}});
        d.format.shrink = autoSize.value_or(0) == 1;
        d.templateVars = Bool(j, "templateVars").value_or(false);
        break;
      }
      case DescKind::Loader:
        d.url = String(j, "url").value_or("");
        if (!d.url.empty()) CheckPictureURL(d.url);
        d.fillMode = Enum<GLoader::Fill>(j, "fillMode", {{"none", GLoader::Fill::None},
                                                         {"scale", GLoader::Fill::Scale},
                                                         {"scaleFree", GLoader::Fill::ScaleFree}})
                         .value_or(GLoader::Fill::Scale);
        align(AlignType::Center, VertAlignType::Middle);
        d.color = ColorField(j, "color").value_or(Color::white());
        break;
      case DescKind::Instance:
        d.title = String(j, "title");
        d.icon = String(j, "icon");
        if (d.icon && !d.icon->empty()) CheckPictureURL(*d.icon);
        d.min = Float(j, "min");
        d.max = Float(j, "max");
        d.value = Float(j, "value");
        break;
      default: break;
    }

    if (IsContainer(d.kind)) {
      d.opaque = Bool(j, "opaque");
      d.overflow = Enum<Overflow>(j, "overflow", {{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden},
                                                  {"scroll", Overflow::Scroll}})
                       .value_or(d.kind == DescKind::List ? Overflow::Hidden : Overflow::Visible);
      d.fullScreen = Bool(j, "fullScreen").value_or(false);
      if (j.contains("controllers")) Controllers(j["controllers"], d);
      if (j.contains("children")) {
        const Json& kids = j["children"];
        if (!kids.is_array()) {
          Error("\"children\" must be a list");
        } else {
          for (const auto& k : kids)
            if (auto c = Object(k, depth + 1, &d.controllers, false)) d.children.push_back(std::move(*c));
        }
      }
      if (j.contains("transitions")) Transitions(j["transitions"], d);
      if (d.kind == DescKind::Button) {
        d.title = String(j, "title");
        d.icon = String(j, "icon");
        if (d.icon && !d.icon->empty()) CheckPictureURL(*d.icon);
        d.downScale = Float(j, "downScale", 0.1f, 2).value_or(0.92f);
      } else if (d.kind == DescKind::List) {
        d.defaultItem = String(j, "defaultItem").value_or("");
        d.layout = Enum<ListLayout>(j, "layout", {{"row", ListLayout::Row}, {"column", ListLayout::Column},
                                                  {"grid", ListLayout::Grid}})
                       .value_or(ListLayout::Column);
        d.columns = static_cast<int>(Float(j, "columns", 0, 1000).value_or(0));
        d.lineGap = Float(j, "lineGap", -1e4f, 1e4f).value_or(0);
        d.columnGap = Float(j, "columnGap", -1e4f, 1e4f).value_or(0);
        align(AlignType::Left, VertAlignType::Top);
        d.items = static_cast<int>(Float(j, "items", 0, 1000).value_or(0));
      } else if (d.kind == DescKind::ProgressBar || d.kind == DescKind::Slider) {
        d.min = Float(j, "min");
        d.max = Float(j, "max");
        d.value = Float(j, "value");
        if (d.kind == DescKind::Slider) d.wholeNumbers = Bool(j, "wholeNumbers").value_or(false);
      }
    }
    return d;
  }

  void CheckPictureURL(const std::string& url) {
    std::string_view p, i;
    if (!SplitURL(url, p, i)) {
      Error("\"" + url + "\" is not an item address (\"ui://Package/Item\")");
      return;
    }
    if (p == pkg.name_ && !pkg.pictures_.count(i)) Error("no picture at \"" + url + "\"");
  }

  void Controllers(const Json& j, ObjectDesc& d) {
    if (!j.is_array()) {
      Error("\"controllers\" must be a list");
      return;
    }
    for (const auto& c : j) {
      if (!c.is_object()) {
        Error("a controller must be an object");
        continue;
      }
      CheckKeys(c, {{"name", "pages", "selected"}});
      ControllerDesc cd;
      cd.name = String(c, "name").value_or("");
      if (cd.name.empty()) {
        Error("a controller needs a \"name\"");
        continue;
      }
      auto pages = c.find("pages");
      if (pages != c.end() && pages->is_array()) {
        for (const auto& p : *pages) {
          if (p.is_string()) cd.pages.push_back(p.get<std::string>());
          else Error("controller \"" + cd.name + "\": page names must be strings");
        }
      } else if (pages != c.end() && pages->is_number_integer() && pages->get<long long>() > 0 &&
                 pages->get<long long>() <= 100) {
        for (long long i = 0; i < pages->get<long long>(); ++i) cd.pages.push_back(std::to_string(i));
      } else {
        Error("controller \"" + cd.name + "\" needs \"pages\": a list of names or a count");
      }
      if (cd.pages.empty()) cd.pages.push_back("0");
      if (auto s = c.find("selected"); s != c.end())
        if (auto p = Page(*s, cd)) cd.selected = *p;
      d.controllers.push_back(std::move(cd));
    }
  }

  void Gears(const Json& j, ObjectDesc& d, const std::vector<ControllerDesc>* ctrls) {
    if (!j.is_array()) {
      Error("\"gears\" must be a list");
      return;
    }
    for (const auto& g : j) {
      if (!g.is_object()) {
        Error("a gear must be an object");
        continue;
      }
      CheckKeys(g, {{"type", "controller", "pages", "values"}});
      GearDesc gd;
      auto type = Enum<Gear::Type>(g, "type", {{"display", Gear::Type::Display},
                                               {"touchable", Gear::Type::Touchable},
                                               {"xy", Gear::Type::Position}});
      if (!type) {
        if (!g.contains("type")) Error("a gear needs a \"type\"");
        continue;
      }
      gd.type = *type;
      gd.controller = String(g, "controller").value_or("");
      const ControllerDesc* c = nullptr;
      if (ctrls)
        for (auto& cd : *ctrls)
          if (cd.name == gd.controller) c = &cd;
      if (!c) {
        Error("gear on a controller \"" + gd.controller + "\" that the component does not have");
        continue;
      }
      if (gd.type == Gear::Type::Display) {
        auto pages = g.find("pages");
        if (pages == g.end() || !pages->is_array()) {
          Error("a display gear needs \"pages\": the pages on which the object shows");
          continue;
        }
        for (const auto& p : *pages)
          if (auto i = Page(p, *c)) gd.pages.push_back(*i);
      } else {
        auto values = g.find("values");
        if (values == g.end() || !values->is_object()) {
          Error("a gear needs \"values\": page -> value");
          continue;
        }
        for (auto it = values->begin(); it != values->end(); ++it) {
          auto page = Page(Json(it.key()), *c);
          if (!page) continue;
          if (gd.type == Gear::Type::Touchable) {
            if (it->is_boolean()) gd.touchable.push_back({*page, it->get<bool>()});
            else Error("touchable gear values must be true or false");
          } else {
            if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
                std::isfinite((*it)[0].get<double>()) && std::isfinite((*it)[1].get<double>()))
              gd.positions.push_back(
                  {*page, {static_cast<float>((*it)[0].get<double>()), static_cast<float>((*it)[1].get<double>())}});
            else Error("xy gear values must be [x, y]");
          }
        }
      }
      d.gears.push_back(std::move(gd));
    }
  }

  void Transitions(const Json& j, ObjectDesc& d) {
    if (!j.is_array()) {
      Error("\"transitions\" must be a list");
      return;
    }
    for (const auto& t : j) {
      if (!t.is_object()) {
        Error("a transition must be an object");
        continue;
      }
      CheckKeys(t, {{"name", "tracks"}});
      TransitionDesc td;
      td.name = String(t, "name").value_or("");
      if (td.name.empty()) {
        Error("a transition needs a \"name\"");
        continue;
      }
      auto tracks = t.find("tracks");
      if (tracks == t.end() || !tracks->is_array()) {
        Error("transition \"" + td.name + "\" needs \"tracks\"");
        continue;
      }
      for (const auto& tr : *tracks) {
        if (!tr.is_object()) {
          Error("transition \"" + td.name + "\": a track must be an object");
          continue;
        }
        CheckKeys(tr, {{"target", "property", "keys"}});
        Transition::Track track;
        track.target = String(tr, "target").value_or("");
        if (!track.target.empty()) {
          bool found = false;
          for (auto& c : d.children)
            if (c.name == track.target) found = true;
          if (!found) {
            Error("transition \"" + td.name + "\": no child \"" + track.target + "\" to animate");
            continue;
          }
        }
        auto prop = Enum<Transition::Property>(
            tr, "property",
            {{"alpha", Transition::Property::Alpha}, {"scale", Transition::Property::Scale},
             {"scaleX", Transition::Property::ScaleX}, {"scaleY", Transition::Property::ScaleY},
             {"x", Transition::Property::X}, {"y", Transition::Property::Y}});
        if (!prop) {
          if (!tr.contains("property")) Error("transition \"" + td.name + "\": a track needs a \"property\"");
          continue;
        }
        track.property = *prop;
        auto keys = tr.find("keys");
        if (keys == tr.end() || !keys->is_array() || keys->empty()) {
          Error("transition \"" + td.name + "\": a track needs \"keys\"");
          continue;
        }
        for (const auto& k : *keys) {
          if (!k.is_object()) {
            Error("transition \"" + td.name + "\": a key must be {\"time\", \"value\", \"ease\"}");
            continue;
          }
          CheckKeys(k, {{"time", "value", "ease"}});
          auto time = Float(k, "time", 0, 3600);
          auto value = Float(k, "value");
          if (!time || !value) {
            Error("transition \"" + td.name + "\": a key needs a \"time\" (0 or more) and a \"value\"");
            continue;
          }
          Transition::Key key{*time, *value, Ease::Linear};
          if (auto e = String(k, "ease")) {
            if (auto pe = ParseEase(*e)) key.ease = *pe;
            else Error("transition \"" + td.name + "\": unknown ease \"" + *e + "\"");
          }
          track.keys.push_back(key);
        }
        if (!track.keys.empty()) td.tracks.push_back(std::move(track));
      }
      d.transitions.push_back(std::move(td));
    }
  }

  void Pictures(const Json& j) {
    if (!j.is_object()) {
      Error("\"images\" must be an object: name -> {\"file\": ...}");
      return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      where = "picture \"" + it.key() + "\"";
      const Json& p = *it;
      if (!p.is_object()) {
        Error("must be an object {\"file\": ...}");
        continue;
      }
      CheckKeys(p, {{"file", "border", "width", "height"}});
      auto pic = std::make_shared<Picture>();
      pic->name = it.key();
      pic->packageName = pkg.name_;
      pic->file = String(p, "file").value_or("");
      if (pic->file.empty()) {
        Error("needs a \"file\" (a path under the resource root, without extension)");
        continue;
      }
      if (auto b = p.find("border"); b != p.end()) {
        bool ok = b->is_array() && b->size() == 4;
        for (std::size_t i = 0; ok && i < 4; ++i) {
          ok = (*b)[i].is_number_integer() && (*b)[i].get<long long>() >= 0 && (*b)[i].get<long long>() < 4096;
          if (ok) pic->border[i] = static_cast<int>((*b)[i].get<long long>());
        }
        if (!ok) {
          Error("\"border\" must be [left, top, right, bottom] in pixels");
          for (int& v : pic->border) v = 0;
        }
      }
      auto w = Float(p, "width", 1, 1e5f), h = Float(p, "height", 1, 1e5f);
      int fw = 0, fh = 0;
      if (!ReadPngSize(pic->FullPath(), fw, fh)) Error("the file " + pic->file + ".png cannot be read as a PNG");
      pic->width = w ? static_cast<int>(*w) : fw;
      pic->height = h ? static_cast<int>(*h) : fh;
      if (!pkg.pictures_.emplace(pic->name, pic).second) Error("a second picture of the same name");
    }
    where.clear();
  }

  // Instances must name components of this package.
  void CheckInstances(const ObjectDesc& d) {
    for (const auto& c : d.children) {
      if (c.kind == DescKind::Instance && !pkg.components_.count(c.src)) {
        std::string saved = where;
        where += ", child \"" + c.name + "\"";
        Error("no component \"" + c.src + "\" to copy (\"src\")");
        where = saved;
      }
      CheckInstances(c);
    }
    if (d.kind == DescKind::List && !d.defaultItem.empty()) {
      std::string_view p, i;
      if (!SplitURL(d.defaultItem, p, i)) Error("list \"" + d.name + "\": \"defaultItem\" is not an item address");
      else if (p == pkg.name_ && !pkg.components_.count(i))
        Error("list \"" + d.name + "\": no component at \"" + d.defaultItem + "\"");
    }
  }

  bool Parse(std::string_view text) {
    Json root;
    try {
      root = Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
      Error(std::string("not valid JSON: ") + e.what());
      return false;
    }
    if (!root.is_object()) {
      Error("the package must be a JSON object");
      return false;
    }
    CheckKeys(root, {{"name", "images", "components"}});
    auto name = String(root, "name");
    if (!name || name->empty() || name->find('/') != std::string::npos) {
      Error("the package needs a \"name\" (no '/')");
      return false;
    }
    pkg.name_ = *name;
    if (root.contains("images")) Pictures(root["images"]);
    auto comps = root.find("components");
    if (comps == root.end() || !comps->is_object()) {
      Error("the package needs \"components\": name -> component");
      return false;
    }
    for (auto it = comps->begin(); it != comps->end(); ++it) {
      where = "component \"" + it.key() + "\"";
      if (pkg.pictures_.count(it.key()) || pkg.components_.count(it.key())) {
        Error("a second item of the same name");
        continue;
      }
      const Json& cj = *it;
      if (cj.is_object() && cj.contains("src")) {
        Error("a component item cannot be a copy (\"src\")");
        continue;
      }
      auto d = Object(cj, 0, nullptr, true);
      if (!d) continue;
      if (!cj.contains("type")) d->kind = DescKind::Component;
      if (!IsContainer(d->kind)) {
        Error(std::string("a component item must be a component kind, not ") + KindName(d->kind));
        continue;
      }
      d->name = it.key();
      pkg.components_[it.key()] = std::make_shared<ObjectDesc>(std::move(*d));
      pkg.componentOrder_.push_back(it.key());
    }
    for (const auto& n : pkg.componentOrder_) {
      where = "component \"" + n + "\"";
      CheckInstances(*pkg.components_[n]);
    }
    where.clear();
    return true;
  }
};

// ---------------------------------------------------------------- building

namespace {
int g_depth = 0;
int g_budget = 0;
bool g_budgetLogged = false;
}  // namespace

struct Builder {
  const UIPackage& pkg;
  std::shared_ptr<const std::string> origin;

  bool Spend() {
    if (--g_budget >= 0) return true;
    if (!g_budgetLogged) {
      g_budgetLogged = true;
      Log::Error("UI: " + *origin + ": more than " + std::to_string(kObjectBudget) +
                 " objects in one tree; the rest is not made");
    }
    return false;
  }

  void ApplyCommon(GObject& o, const ObjectDesc& d) {
    if (d.width || d.height) o.SetSize(d.width.value_or(o.width()), d.height.value_or(o.height()));
    if (d.x || d.y) o.SetPosition(d.x.value_or(o.x()), d.y.value_or(o.y()));
    if (d.pivot) o.SetPivot(d.pivot->x, d.pivot->y, d.pivotAsAnchor.value_or(o.pivotAsAnchor()));
    else if (d.pivotAsAnchor) o.SetPivot(o.pivot().x, o.pivot().y, *d.pivotAsAnchor);
    if (d.scale) o.SetScale(d.scale->x, d.scale->y);
    if (d.alpha) o.SetAlpha(*d.alpha);
    if (d.visible) o.SetVisible(*d.visible);
    if (d.touchable) o.SetTouchable(*d.touchable);
    if (d.grayed) o.SetGrayed(*d.grayed);
    if (d.hAnchor || d.vAnchor) o.SetAnchor(d.hAnchor.value_or(o.hAnchor()), d.vAnchor.value_or(o.vAnchor()));
  }

  GObjectPtr Build(const ObjectDesc& d, int depth) {
    if (depth > kMaxDepth) {
      Log::Error("UI: " + *origin + ": components nest too deeply (does one contain itself?)");
      return nullptr;
    }
    if (!Spend()) return nullptr;
    GObjectPtr obj;
    switch (d.kind) {
      case DescKind::Instance: return BuildInstance(d, depth);
      case DescKind::Image: {
        auto img = std::make_shared<GImage>();
        img->SetPicture(pkg.GetPicture(d.picture));
        if (auto p = img->picture()) img->SetSize(static_cast<float>(p->width), static_cast<float>(p->height));
        img->SetColor(d.color);
        img->SetFlip(d.flip);
        obj = img;
        break;
      }
      case DescKind::Graph: {
        auto g = std::make_shared<GGraph>();
        g->SetShape(d.shape);
        g->SetFillColor(d.fill);
        g->SetLineColor(d.lineColor);
        g->SetLineSize(d.lineSize);
        g->SetCornerRadius(d.radius);
        obj = g;
        break;
      }
      case DescKind::Text: {
        auto t = std::make_shared<GTextField>();
        t->SetFormat(d.format);
        t->SetTemplateVars(d.templateVars);
        t->SetText(d.text);
        obj = t;
        break;
      }
      case DescKind::Loader: {
        auto l = std::make_shared<GLoader>();
        l->SetName(d.name);
        l->SetOrigin(origin);
        l->SetFill(d.fillMode);
        l->SetAlign(d.align);
        l->SetVerticalAlign(d.valign);
        l->SetColor(d.color);
        l->SetUrl(d.url);
        obj = l;
        break;
      }
      default: return BuildContainer(d, depth);
    }
    obj->SetName(d.name);
    obj->SetOrigin(origin);
    ApplyCommon(*obj, d);
    return obj;
  }

  GObjectPtr BuildContainer(const ObjectDesc& d, int depth) {
    std::shared_ptr<GComponent> com;
    switch (d.kind) {
      case DescKind::Button: com = std::make_shared<GButton>(); break;
      case DescKind::List: com = std::make_shared<GList>(); break;
      case DescKind::ProgressBar: com = std::make_shared<GProgressBar>(); break;
      case DescKind::Slider: com = std::make_shared<GSlider>(); break;
      default: com = std::make_shared<GComponent>(); break;
    }
    com->SetName(d.name);
    com->SetOrigin(origin);
    // Own size first, so that the children land where they were laid out.
    com->SetSize(d.width.value_or(0), d.height.value_or(0));
    if (d.opaque) com->SetOpaque(*d.opaque);
    com->SetOverflow(d.overflow);
    if (d.fullScreen) {
      com->SetFullScreen(true);
      com->SetAnchor(HAnchor::Stretch, VAnchor::Stretch);
    }
    for (const auto& cd : d.controllers) {
      auto c = std::make_shared<Controller>(cd.name, cd.pages);
      c->SetSelectedIndex(cd.selected);
      com->AddController(c);
    }
    for (const auto& kd : d.children) {
      auto child = Build(kd, depth + 1);
      if (!child) continue;
      com->GComponent::AddChildAt(child, com->numChildren());
      for (const auto& gd : kd.gears) {
        Gear g;
        g.type = gd.type;
        g.controller = com->FindController(gd.controller);
        g.pages = gd.pages;
        g.touchable = gd.touchable;
        g.positions = gd.positions;
        g.defaultTouchable = child->touchable();
        g.defaultPosition = child->position();
        child->AddGear(std::move(g));
      }
    }
    for (const auto& td : d.transitions) {
      auto t = std::make_shared<Transition>(td.name);
      for (const auto& tr : td.tracks) t->AddTrack(tr);
      com->AddTransition(t);
    }
    if (auto b = std::dynamic_pointer_cast<GButton>(com)) {
      b->SetDownScale(d.downScale);
      if (d.title) b->SetTitle(*d.title);
      if (d.icon) b->SetIcon(*d.icon);
    } else if (auto l = std::dynamic_pointer_cast<GList>(com)) {
      l->SetDefaultItem(d.defaultItem);
      l->SetLayout(d.layout);
      l->SetColumns(d.columns);
      l->SetGaps(d.lineGap, d.columnGap);
      l->SetAlign(d.align, d.valign);
    } else if (auto p = std::dynamic_pointer_cast<GProgressBar>(com)) {
      p->Setup();
      if (d.min) p->SetMin(*d.min);
      if (d.max) p->SetMax(*d.max);
      if (d.value) p->SetValue(*d.value);
    } else if (auto s = std::dynamic_pointer_cast<GSlider>(com)) {
      s->Setup();
      s->SetWholeNumbers(d.wholeNumbers);
      if (d.min) s->SetMin(*d.min);
      if (d.max) s->SetMax(*d.max);
      if (d.value) s->SetValue(*d.value);
    }
    // The rest of the common fields (size again: no-op; position, anchors, ...).
    ApplyCommon(*com, d);
    if (auto l = std::dynamic_pointer_cast<GList>(com); l && d.items > 0) l->SetNumItems(d.items);
    return com;
  }

  GObjectPtr BuildInstance(const ObjectDesc& d, int depth) {
    auto it = pkg.components_.find(d.src);
    if (it == pkg.components_.end()) return nullptr;  // reported when the package was loaded
    auto obj = Build(*it->second, depth + 1);
    if (!obj) return nullptr;
    obj->SetName(d.name);
    ApplyCommon(*obj, d);
    if (d.title) obj->SetText(*d.title);
    if (d.icon) obj->SetIcon(*d.icon);
    if (auto p = std::dynamic_pointer_cast<GProgressBar>(obj)) {
      if (d.min) p->SetMin(*d.min);
      if (d.max) p->SetMax(*d.max);
      if (d.value) p->SetValue(*d.value);
    } else if (auto s = std::dynamic_pointer_cast<GSlider>(obj)) {
      if (d.min) s->SetMin(*d.min);
      if (d.max) s->SetMax(*d.max);
      if (d.value) s->SetValue(*d.value);
    }
    return obj;
  }
};

// ---------------------------------------------------------------- package API

UIPackage::~UIPackage() = default;

std::unique_ptr<UIPackage> UIPackage::Parse(std::string_view text, std::string_view sourceName) {
  std::unique_ptr<UIPackage> pkg(new UIPackage);
  pkg->source_ = std::string(sourceName);
  PackageParser parser{*pkg, pkg->source_, ""};
  if (!parser.Parse(text)) return nullptr;
  return pkg;
}

namespace {
UIPackage* Register(std::unique_ptr<UIPackage> pkg) {
  if (!pkg) return nullptr;
  auto& reg = Registry();
  std::string name = pkg->name();
  reg[name] = std::move(pkg);
  return reg[name].get();
}
}  // namespace

UIPackage* UIPackage::AddPackage(std::string_view resourcePath) {
  auto& loaded = LoadedPaths();
  if (auto it = loaded.find(resourcePath); it != loaded.end()) {
    if (auto* p = GetByName(it->second)) return p;
  }
  std::string file = RunSettings::AssetsPath() + "/" + std::string(resourcePath) + ".json";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("UI package \"" + file + "\": cannot read the file");
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto* pkg = Register(Parse(ss.str(), file));
  if (pkg) loaded[std::string(resourcePath)] = pkg->name();
  return pkg;
}

UIPackage* UIPackage::AddPackageFromText(std::string_view text, std::string_view sourceName) {
  return Register(Parse(text, sourceName));
}

UIPackage* UIPackage::GetByName(std::string_view name) {
  auto& reg = Registry();
  auto it = reg.find(name);
  return it == reg.end() ? nullptr : it->second.get();
}

void UIPackage::RemoveAllPackages() {
  Registry().clear();
  LoadedPaths().clear();
}

GObjectPtr UIPackage::CreateObject(std::string_view packageName, std::string_view itemName) {
  auto* pkg = GetByName(packageName);
  if (!pkg) {
    Log::Error("UI: no package \"" + std::string(packageName) + "\" is loaded (asked for \"" +
               std::string(itemName) + "\")");
    return nullptr;
  }
  return pkg->CreateObject(itemName);
}

GObjectPtr UIPackage::CreateObjectFromURL(std::string_view url) {
  std::string_view p, i;
  if (!SplitURL(url, p, i)) {
    Log::Error("UI: \"" + std::string(url) + "\" is not an item address (\"ui://Package/Item\")");
    return nullptr;
  }
  return CreateObject(p, i);
}

std::string UIPackage::GetItemURL(std::string_view packageName, std::string_view itemName) {
  auto* pkg = GetByName(packageName);
  if (pkg && (pkg->pictures_.count(itemName) || pkg->components_.count(itemName)))
    return "ui://" + std::string(packageName) + "/" + std::string(itemName);
  Log::Error("UI package \"" + (pkg ? pkg->source_ : std::string(packageName)) + "\": no item \"" +
             std::string(itemName) + "\"");
  return {};
}

PicturePtr UIPackage::GetPictureByURL(std::string_view url) {
  std::string_view p, i;
  if (!SplitURL(url, p, i)) return nullptr;
  auto* pkg = GetByName(p);
  return pkg ? pkg->GetPicture(i) : nullptr;
}

PicturePtr UIPackage::GetPicture(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second;
}

bool UIPackage::HasComponent(std::string_view name) const { return components_.count(name) > 0; }

std::vector<std::string> UIPackage::componentNames() const { return componentOrder_; }

std::vector<std::string> UIPackage::pictureNames() const {
  std::vector<std::string> out;
  for (auto& [n, p] : pictures_) out.push_back(n);
  return out;
}

GObjectPtr UIPackage::CreateObject(std::string_view itemName) const {
  auto origin =
      std::make_shared<const std::string>("component \"" + std::string(itemName) + "\" of " + source_);
  if (auto pic = GetPicture(itemName)) {
    auto img = std::make_shared<GImage>();
    img->SetName(std::string(itemName));
    img->SetOrigin(origin);
    img->SetPicture(pic);
    img->SetSize(static_cast<float>(pic->width), static_cast<float>(pic->height));
    return img;
  }
  auto it = components_.find(itemName);
  if (it == components_.end()) {
    Log::Error("UI package \"" + source_ + "\": no component \"" + std::string(itemName) + "\"");
    return nullptr;
  }
  if (g_depth >= kMaxDepth) {
    Log::Error("UI package \"" + source_ + "\": component \"" + std::string(itemName) +
               "\": items nest too deeply (does a list hold itself?)");
    return nullptr;
  }
  if (g_depth == 0) {
    g_budget = kObjectBudget;
    g_budgetLogged = false;
  }
  ++g_depth;
  Builder b{*this, origin};
  GObjectPtr obj;
  try {
    obj = b.Build(*it->second, 0);
  } catch (...) {
    --g_depth;
    throw;
  }
  --g_depth;
  return obj;
}

}  // namespace engine::ui
