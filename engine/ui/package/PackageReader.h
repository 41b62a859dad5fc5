#pragma once
// Reads a UI package file into descriptions (internal to the package loader). One reader per
// file: it holds the file's name for the messages, where in the file it is, and how deep the
// children nest. Every error is logged with the file, the component and the child, counted on
// the package, and the part in error is left out.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/UIPackage.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/ObjectDesc.h"

namespace engine::ui {

class PackageReader {
 public:
  static constexpr int kMaxDepth = 24;

  PackageReader(UIPackage& pkg, std::string file) : pkg_(pkg), file_(std::move(file)) {}
  // False when the text is not a package at all (not JSON, no name, no components).
  bool Read(std::string_view text);

  void Error(const std::string& what);
  UIPackage& package() { return pkg_; }

  // Typed fields: nullopt when absent or wrong (wrong: with an error).
  std::optional<float> Float(const Json& j, const char* key, float lo = -1e7f, float hi = 1e7f);
  std::optional<bool> Bool(const Json& j, const char* key);
  std::optional<std::string> String(const Json& j, const char* key);
  std::optional<Color> ColorField(const Json& j, const char* key);
  std::optional<Vector2> Pair(const Json& j, const char* key, bool allowNumber);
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
  // "align" and "vAlign", with the kind's defaults.
  void Alignment(const Json& j, ObjectDesc& d, AlignType align, VertAlignType valign);
  // An error for every field outside these groups ("comment" is always allowed).
  void CheckKeys(const Json& j, std::initializer_list<std::span<const std::string_view>> allowed);
  // A url that must address a picture ("ui://Package/Item"); a picture of this package must exist.
  void CheckPictureURL(const std::string& url);

  // The children of a container, read one level deeper.
  void Children(const Json& list, ObjectDesc& parent);
  void Controllers(const Json& j, ObjectDesc& d);
  void Transitions(const Json& j, ObjectDesc& d);

  // Adds to "where we are" for the messages, and nests one level deeper, until it ends.
  class Scope {
   public:
    Scope(PackageReader& r, const std::string& place, bool deeper);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PackageReader& r_;
    std::string where_;
    int depth_;
  };

 private:
  std::optional<ObjectDesc> Object(const Json& j, const std::vector<ControllerDesc>* parentControllers, bool isItem);
  void CommonFields(const Json& j, ObjectDesc& d, const std::vector<ControllerDesc>* parentControllers);
  void ContainerFields(const Json& j, ObjectDesc& d);
  std::optional<int> Page(const Json& v, const ControllerDesc& c);
  void Gears(const Json& j, ObjectDesc& d, const std::vector<ControllerDesc>* ctrls);
  void Pictures(const Json& j);
  void CheckReferences(const ObjectDesc& d);

  UIPackage& pkg_;
  std::string file_;
  std::string where_;  // "component \"X\", child \"a\", child \"b\""
  int depth_ = 0;
};

}  // namespace engine::ui
