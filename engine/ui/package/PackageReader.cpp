/*
 * Turns the JSON text of a UI package into pictures and object descriptions stored in the package;
 * the objects themselves are built elsewhere. Read drives it: first the package name, then the
 * pictures, then each component through Object, which calls the Kind's read function and comes
 * back to itself for children. References between components are checked in a last pass, once all
 * are stored. Mistakes are logged with the place held in where_, and reading goes on with defaults
 * or without the bad part. Only a file unusable as a whole makes Read return false.
 */
#include "engine/ui/package/PackageReader.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Picture.h"
#include "engine/ui/package/ItemURL.h"

namespace engine::ui {

namespace {
// These lists only decide which keys CheckKeys accepts. A new field needs both its entry here and
// the code that reads it.
constexpr std::string_view kRootKeys[] = {"name", "images", "components"};
constexpr std::string_view kCommonKeys[] = {"type",   "name",          "x",       "y",     "width",   "height",
                                            "pivot",  "pivotAsAnchor", "scale",   "alpha", "visible", "touchable",
                                            "grayed", "hAnchor",       "vAnchor", "gears"};
constexpr std::string_view kContainerKeys[] = {"children", "controllers", "transitions",
                                               "opaque",   "overflow",    "fullScreen"};
constexpr std::string_view kPictureKeys[] = {"file", "border", "width", "height"};
constexpr std::string_view kGearKeys[] = {"type", "controller", "pages", "values"};

// Reads "#RRGGBB" or "#RRGGBBAA", with digits in either case. out is written only on success.
bool ParseHexColor(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Alpha starts at 255, so the short form gives an opaque colour.
  unsigned v[4] = {0, 0, 0, 255};
  // i steps over pairs while the digits sit at i + 1 and i + 2, past the '#'. For "#FF8000", i is
  // 0, 2 and 4, giving v = 255, 128, 0; the long form adds i = 6 for alpha.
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
}  // namespace

// ---------------------------------------------------------------- messages and nesting

void PackageReader::Error(const std::string& what) {
  Log::Error("UI package \"" + file_ + "\": " + (where_.empty() ? "" : where_ + ": ") + what);
}

// Saves the place and depth, then extends them until the object goes out of scope. With "component
// "Main"" as the place, adding "child "ok"" gives both, joined by a comma.
PackageReader::Scope::Scope(PackageReader& r, const std::string& place, bool deeper)
    : r_(r), where_(r.where_), depth_(r.depth_) {
  if (!place.empty()) r.where_ += (r.where_.empty() ? "" : ", ") + place;
  if (deeper) ++r.depth_;
}

// Restores the saved state on every way out, early returns included. Scopes must therefore end in
// the reverse order of their creation, as locals do.
PackageReader::Scope::~Scope() {
  r_.where_ = std::move(where_);
  r_.depth_ = depth_;
}

// ---------------------------------------------------------------- typed fields

std::optional<float> PackageReader::Float(const Json& j, const char* key, float lo, float hi) {
  // The typed readers share one contract: an absent field gives an empty result silently, a wrong
  // one gives an empty result and an error. Callers can then write value_or for the default
  // without reporting again.
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  if (!it->is_number()) {
    Error(std::string("\"") + key + "\" must be a number");
    return std::nullopt;
  }
  double v = it->get<double>();
  // Compared as a double, before the narrowing to float, so that a number too large for a float is
  // caught here.
  if (!std::isfinite(v) || v < lo || v > hi) {
    Error(std::string("\"") + key + "\" is out of range");
    return std::nullopt;
  }
  return static_cast<float>(v);
}

std::optional<bool> PackageReader::Bool(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  if (!it->is_boolean()) {
    Error(std::string("\"") + key + "\" must be true or false");
    return std::nullopt;
  }
  return it->get<bool>();
}

std::optional<std::string> PackageReader::String(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  if (!it->is_string()) {
    Error(std::string("\"") + key + "\" must be a string");
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::optional<Color> PackageReader::ColorField(const Json& j, const char* key) {
  auto s = String(j, key);
  if (!s) return std::nullopt;
  Color c;
  if (!ParseHexColor(*s, c)) {
    Error(std::string("\"") + key + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + *s + "\"");
    return std::nullopt;
  }
  return c;
}

// With allowNumber a single number fills both parts: "scale": 2 gives (2, 2). Single numbers may
// go up to 10000 either way, pairs up to 10 million. Every failed test falls through to the one
// message at the end.
std::optional<Vector2> PackageReader::Pair(const Json& j, const char* key, bool allowNumber) {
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

// The fallbacks are parameters because the kinds differ: loaders centre, while texts and lists
// start at the top left.
void PackageReader::Alignment(const Json& j, ObjectDesc& d, AlignType align, VertAlignType valign) {
  d.align = Enum<AlignType>(j, "align",
                            {{"left", AlignType::Left}, {"center", AlignType::Center}, {"right", AlignType::Right}})
                .value_or(align);
  d.valign = Enum<VertAlignType>(
                 j, "vAlign",
                 {{"top", VertAlignType::Top}, {"middle", VertAlignType::Middle}, {"bottom", VertAlignType::Bottom}})
                 .value_or(valign);
}

// Reports each key found in none of the groups, but does not remove it. j must be an object, which
// callers test first, as key() is not valid on a list.
void PackageReader::CheckKeys(const Json& j, std::initializer_list<std::span<const std::string_view>> allowed) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    // "comment" is accepted at every level, so that files can carry notes.
    bool ok = it.key() == "comment";
    for (auto& group : allowed)
      for (std::string_view k : group)
        if (it.key() == k) ok = true;
    if (!ok) Error("unknown field \"" + it.key() + "\"");
  }
}

void PackageReader::CheckPictureURL(const std::string& url) {
  std::string_view p, i;
  if (!SplitItemURL(url, p, i)) {
    Error("\"" + url + "\" is not an item address (\"ui://Package/Item\")");
    return;
  }
  // Only addresses in this package can be checked. Those naming another package pass, as its
  // pictures are not known to this reader.
  if (p == pkg_.name_ && !pkg_.pictures_.count(i)) Error("no picture at \"" + url + "\"");
}

// ---------------------------------------------------------------- objects

std::optional<ObjectDesc> PackageReader::Object(const Json& j, const std::vector<ControllerDesc>* parentControllers,
                                                bool isItem) {
  if (!j.is_object()) {
    Error("a child must be an object");
    return std::nullopt;
  }
  // Limits the recursion through Children. A component item is at depth 0 and its direct children
  // at 1; the test comes before any field is read, so an object nested too deeply is dropped with
  // all it holds.
  if (depth_ > kMaxDepth) {
    Error("children nest too deeply");
    return std::nullopt;
  }
  ObjectDesc d;
  if (auto n = String(j, "name")) d.name = *n;
  // An item adds no place of its own, because Read has already put its name in where_. The name is
  // read first so that the errors that follow can quote it.
  Scope here(*this, isItem ? std::string() : "child \"" + d.name + "\"", false);
  auto src = String(j, "src");
  auto type = String(j, "type");
  // "src" wins over "type": a child with both is a copy, and the type is ignored. A component item
  // may leave out both and is then a plain component.
  if (src) {
    d.kind = &kCopyKind;
    d.src = *src;
  } else if (type) {
    d.kind = FindKind(*type);
    if (!d.kind) {
      Error("unknown type \"" + *type + "\"");
      return std::nullopt;
    }
  } else if (isItem) {
    d.kind = &kComponentKind;
  } else {
    Error("a child needs a \"type\" or a \"src\"");
    return std::nullopt;
  }

  const Kind& kind = *d.kind;
  if (kind.container) CheckKeys(j, {kCommonKeys, kContainerKeys, kind.fields});
  else CheckKeys(j, {kCommonKeys, kind.fields});
  // The common fields come first, then the container ones, then the kind's own, so a read function
  // finds the children and controllers already in d. Past this point d.kind is set, which
  // CheckReferences relies on.
  CommonFields(j, d, parentControllers);
  if (kind.container) ContainerFields(j, d);
  if (kind.read) kind.read(*this, j, d);
  return d;
}

// Fields the file leaves out stay empty, so the builder can tell them from fields set to 0 or
// false.
void PackageReader::CommonFields(const Json& j, ObjectDesc& d, const std::vector<ControllerDesc>* parentControllers) {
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
  d.hAnchor = Enum<HAnchor>(
      j, "hAnchor",
      {{"left", HAnchor::Left}, {"center", HAnchor::Center}, {"right", HAnchor::Right}, {"stretch", HAnchor::Stretch}});
  d.vAnchor = Enum<VAnchor>(
      j, "vAnchor",
      {{"top", VAnchor::Top}, {"middle", VAnchor::Middle}, {"bottom", VAnchor::Bottom}, {"stretch", VAnchor::Stretch}});
  // Gears follow the controllers of the parent, not those the object itself may have.
  if (j.contains("gears")) Gears(j["gears"], d, parentControllers);
}

void PackageReader::ContainerFields(const Json& j, ObjectDesc& d) {
  d.opaque = Bool(j, "opaque");
  d.overflow = Enum<Overflow>(
      j, "overflow", {{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}, {"scroll", Overflow::Scroll}});
  d.fullScreen = Bool(j, "fullScreen").value_or(false);
  // This order matters: the children's gears look up the controllers, and the transitions look up
  // the children.
  if (j.contains("controllers")) Controllers(j["controllers"], d);
  if (j.contains("children")) Children(j["children"], d);
  if (j.contains("transitions")) Transitions(j["transitions"], d);
}

void PackageReader::Children(const Json& kids, ObjectDesc& parent) {
  if (!kids.is_array()) {
    Error("\"children\" must be a list");
    return;
  }
  // Raises the depth for this list without adding a place to the messages.
  Scope deeper(*this, {}, true);
  // parent.controllers is passed by address and is not changed while the children are read. A
  // child that fails is left out and its siblings are kept.
  for (const auto& k : kids)
    if (auto c = Object(k, &parent.controllers, false)) parent.children.push_back(std::move(*c));
}

// A page given as its index or its name.
std::optional<int> PackageReader::Page(const Json& v, const ControllerDesc& c) {
  if (v.is_number_integer()) {
    auto i = v.get<long long>();
    if (i >= 0 && i < static_cast<long long>(c.pages.size())) return static_cast<int>(i);
  } else if (v.is_string()) {
    auto s = v.get<std::string>();
    // Names are tried before digits. With pages "2", "a", "b", the string "2" means page 0, the
    // page of that name, and "1" matches no name and so means page 1.
    for (std::size_t i = 0; i < c.pages.size(); ++i)
      if (c.pages[i] == s) return static_cast<int>(i);
    // Page keys of objects are strings: accept "1" for page 1.
    if (!s.empty() && s.size() < 6 && s.find_first_not_of("0123456789") == std::string::npos) {
      // The limit of five digits keeps stoi well inside the range of int.
      int i = std::stoi(s);
      if (i < static_cast<int>(c.pages.size())) return i;
    }
  }
  Error("controller \"" + c.name + "\" has no page " + v.dump());
  return std::nullopt;
}

// Reads the gears of one object against its parent's controllers. A component item has no parent,
// so ctrls is null and each gear on it ends in the "does not have" error.
void PackageReader::Gears(const Json& j, ObjectDesc& d, const std::vector<ControllerDesc>* ctrls) {
  if (!j.is_array()) {
    Error("\"gears\" must be a list");
    return;
  }
  for (const auto& g : j) {
    if (!g.is_object()) {
      Error("a gear must be an object");
      continue;
    }
    CheckKeys(g, {kGearKeys});
    GearDesc gd;
    auto type = Enum<Gear::Type>(
        g, "type",
        {{"display", Gear::Type::Display}, {"touchable", Gear::Type::Touchable}, {"xy", Gear::Type::Position}});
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
    // A display gear lists pages, while the other two map pages to values. Both keys are accepted
    // by CheckKeys for all types, and the one that does not apply is not read.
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
        // The keys of a JSON object are strings, so the key is wrapped as a JSON string for Page:
        // {"1": [10, 20]} sets the position on page 1, unless another page is named "1".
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

// ---------------------------------------------------------------- the file

void PackageReader::Pictures(const Json& j) {
  if (!j.is_object()) {
    Error("\"images\" must be an object: name -> {\"file\": ...}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    where_ = "picture \"" + it.key() + "\"";
    const Json& p = *it;
    if (!p.is_object()) {
      Error("must be an object {\"file\": ...}");
      continue;
    }
    CheckKeys(p, {kPictureKeys});
    auto pic = std::make_shared<Picture>();
    pic->name = it.key();
    pic->packageName = pkg_.name_;
    pic->file = String(p, "file").value_or("");
    if (pic->file.empty()) {
      Error("needs a \"file\" (a path under the resource root, without extension)");
      continue;
    }
    if (auto b = p.find("border"); b != p.end()) {
      bool ok = b->is_array() && b->size() == 4;
      // Stops at the first bad number, by when earlier ones are already stored. For [4, 4, -1, 4]
      // two values are in, so the border is set back to zero below and the picture is kept without
      // one.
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
    // The file is read even when both sizes are given, so an unreadable one is reported in any
    // case. The picture is stored all the same.
    if (!ReadPngSize(pic->FullPath(), fw, fh)) Error("the file " + pic->file + ".png cannot be read as a PNG");
    // A size in the package wins over that of the PNG, each side by itself: a width of 50 on a 200
    // by 100 file gives 50 by 100.
    pic->width = w ? static_cast<int>(*w) : fw;
    pic->height = h ? static_cast<int>(*h) : fh;
    // emplace does not replace, so the first picture of a name stays.
    if (!pkg_.pictures_.emplace(pic->name, pic).second) Error("a second picture of the same name");
  }
  where_.clear();
}

// Copies must name components of this package; kinds check what else they refer to.
void PackageReader::CheckReferences(const ObjectDesc& d) {
  for (const auto& c : d.children) {
    if (c.kind == &kCopyKind && !pkg_.components_.count(c.src)) {
      // The scope lasts for this one message, so the place is back to the component when the walk
      // goes on.
      Scope child(*this, "child \"" + c.name + "\"", false);
      Error("no component \"" + c.src + "\" to copy (\"src\")");
    }
    CheckReferences(c);
  }
  if (d.kind->check) d.kind->check(*this, d);
}

// Returns true even when single items were reported and dropped. When "components" is missing it
// returns false with the name and the pictures already stored in the package.
bool PackageReader::Read(std::string_view text) {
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
  CheckKeys(root, {kRootKeys});
  auto name = String(root, "name");
  // A '/' in the name would break item addresses, as SplitItemURL ends the package name at the
  // first slash.
  if (!name || name->empty() || name->find('/') != std::string::npos) {
    Error("the package needs a \"name\" (no '/')");
    return false;
  }
  pkg_.name_ = *name;
  // After the name, which the pictures and address checks use, and before the components, whose
  // images and loaders look pictures up.
  if (root.contains("images")) Pictures(root["images"]);
  auto comps = root.find("components");
  if (comps == root.end() || !comps->is_object()) {
    Error("the package needs \"components\": name -> component");
    return false;
  }
  for (auto it = comps->begin(); it != comps->end(); ++it) {
    where_ = "component \"" + it.key() + "\"";
    depth_ = 0;
    if (pkg_.pictures_.count(it.key()) || pkg_.components_.count(it.key())) {
      Error("a second item of the same name");
      continue;
    }
    const Json& cj = *it;
    if (cj.is_object() && cj.contains("src")) {
      Error("a component item cannot be a copy (\"src\")");
      continue;
    }
    auto d = Object(cj, nullptr, true);
    if (!d) continue;
    // Leaf kinds cannot stand alone as items: {"type": "image"} is rejected here, while "button"
    // or "list" passes.
    if (!d->kind->container) {
      Error(std::string("a component item must be a component kind, not ") + std::string(KindName(d->kind)));
      continue;
    }
    // The key of the item replaces any "name" written inside it, so the description and the map
    // agree.
    d->name = it.key();
    pkg_.components_[it.key()] = std::make_shared<ObjectDesc>(std::move(*d));
    pkg_.componentOrder_.push_back(it.key());
  }
  // A second pass, because a copy or a list may refer to a component that stands later in the
  // file. componentOrder_ holds only stored names, so the lookup finds each one.
  for (const auto& n : pkg_.componentOrder_) {
    where_ = "component \"" + n + "\"";
    CheckReferences(*pkg_.components_[n]);
  }
  where_.clear();
  return true;
}

}  // namespace engine::ui
